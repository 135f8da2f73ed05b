-- Doctors whose last name starts with the search text (taken literally, in any case of any script):
-- kind "2" lists pathologists only, any other kind every doctor.
create procedure Lab_SearchDoctor
    @Kind text
  , @SearchText text
returns (DoctorID text, Title text, LastName text, FirstName text, middlename text)
as
select DoctorID, Title, LastName, FirstName, middlename
  from BUILD_FILE.tbCoDoctor
 where name_starts(LastName, @SearchText)
   and (@Kind <> '2' or Pathologist = 1)
 order by LastName, FirstName;
