-- Patient_Data: the hospital's header and its patients.

-- The hospital's report header; the first row is used.
create table tbHospitalInfo (
    Title    text collate SQLSERVER,
    Company  text collate SQLSERVER,
    address1 text collate SQLSERVER,
    address2 text collate SQLSERVER,
    TelNo    text collate SQLSERVER
);

create table tbPatient (
    HospNum     text collate SQLSERVER not null primary key,
    LastName    text collate SQLSERVER not null,
    FirstName   text collate SQLSERVER not null default '',
    MiddleName  text collate SQLSERVER not null default '',
    Sex         text collate SQLSERVER not null default '',
    BirthDate   datetime,
    CivilStatus text collate SQLSERVER not null default '',
    BloodType   text collate SQLSERVER not null default ''
);
create index ixPatientName on tbPatient (LastName, FirstName);
