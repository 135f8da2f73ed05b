-- BUILD_FILE: the hospital's master files shared by its departments.

-- Doctors: physicians, residents and pathologists.
create table tbCoDoctor (
    DoctorID   text collate SQLSERVER not null primary key,
    LastName   text collate SQLSERVER not null,
    FirstName  text collate SQLSERVER not null default '',
    middlename text collate SQLSERVER not null default '',
    Title      text collate SQLSERVER not null default ''  -- e.g. "MD", "MD, FPSP"
);
create index ixCoDoctorName on tbCoDoctor (LastName, FirstName);

-- The laboratory's reagents.
create table TbCoLabReagents (
    ReagentCode        text collate SQLSERVER not null primary key,
    Reagent            text collate SQLSERVER not null,
    MachineDescription text collate SQLSERVER not null default ''
);
create index ixCoLabReagentsName on TbCoLabReagents (Reagent);

-- Sign-off dialog and pickers (frmMedTech, frmListMedTech, frmSearchPatho, frmSearchInstrument,
-- frmRemarksInput).

-- Which doctors are pathologists (the pathologist picker lists only these).
alter table tbCoDoctor add column Pathologist bit not null default 0;
create index ixCoDoctorPathologist on tbCoDoctor (Pathologist, LastName);

-- Reagent use: the code of the machine a reagent runs on.
alter table TbCoLabReagents add column MachineCode text collate SQLSERVER not null default '';
