-- Demo data: the hospital's header and a few patients.
insert into tbHospitalInfo (Title, Company, address1, address2, TelNo) values
    ('Department of Pathology and Laboratory Medicine', 'St. Brendan General Hospital',
     '1450 Riverside Avenue, Northbridge', 'Laboratory: Ground Floor, Main Building', '(02) 8555-0142');

insert into tbPatient (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, BloodType) values
    ('000101', 'Santos', 'Maria', 'Reyes', 'F', '1978-03-14 00:00:00', 'Married', 'O+'),
    ('000102', 'Villanueva', 'Jose', 'Cruz', 'M', '1952-11-02 00:00:00', 'Widowed', 'A+'),
    ('000103', 'Garcia', 'Ana', '', 'F', '1995-07-21 00:00:00', 'Single', 'B+'),
    ('000104', 'Mendoza', 'Roberto', 'Lim', 'M', '1989-01-30 00:00:00', 'Married', 'AB-'),
    ('000105', 'Tan', 'Lucia', 'Go', 'F', '2016-09-09 00:00:00', 'Single', 'O-');
