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

-- Numeric results with normal values (frmWithNormalValues): the examination master as the
-- previous-results view reads it, the format codes of the profiles, a profile's members, and the
-- users' activity log.
create table tbcolabexam (
    LabExamID text collate SQLSERVER not null primary key,
    LabExam   text collate SQLSERVER not null,
    FormType  text collate SQLSERVER not null default '',
    ValueType text collate SQLSERVER not null default ''
);
create table tbcolabvalues (
    Code      text collate SQLSERVER not null primary key,
    FormType  text collate SQLSERVER not null default '',
    ValueType text collate SQLSERVER not null default ''
);
-- Kept in its key's order (a profile's members by code), whichever way a statement reads it.
create table TbCoLabProfileExams (
    ProfileID text collate SQLSERVER not null,
    ExamID    text collate SQLSERVER not null,
    SortOrder integer not null default 0,
    primary key (ProfileID, ExamID)
) without rowid;
create table tbUserLog (
    LogID        integer primary key,
    EmployeeCode text collate SQLSERVER not null default '',
    Module       text collate SQLSERVER not null default '',
    Activity     text collate SQLSERVER not null default '',
    LogDate      datetime not null
);
create index ixUserLogEmployee on tbUserLog (EmployeeCode, LogDate);

-- Reagent use: the code of the machine a reagent runs on.
alter table TbCoLabReagents add column MachineCode text collate SQLSERVER not null default '';

-- Culture and sensitivity (frmCS): the antibiotics of the sensitivity grid ('A': active) and the
-- bacteria the organism boxes are picked from. A bacterium's code is given by the server.
create table tbCoAntibiotic (
    Code        text collate SQLSERVER not null primary key,
    Description text collate SQLSERVER not null,
    Status      text collate SQLSERVER not null default 'A'
);
create index ixCoAntibioticDescription on tbCoAntibiotic (Status, Description);
create table tbcobacteria (
    Code        integer primary key,
    Description text collate SQLSERVER not null default '',
    UserId      text collate SQLSERVER not null default '',
    Status      text collate SQLSERVER not null default 'A'
);
create index ixCoBacteriaDescription on tbcobacteria (Description);
