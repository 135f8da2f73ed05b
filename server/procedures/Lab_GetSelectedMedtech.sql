-- The saved sign-off of a request, with the verifying medical technologist's and the performer's
-- names ("Last, First Middle") and licences. A person the table does not list gives NULL.
create procedure Lab_GetSelectedMedtech
    @RequestNum text
returns (MedTechID text, MedTech text, license text, Performer text, PerformCode text,
         LicPerform text, Department text)
as
select s.MedTechID,
       m.LastName || ', ' || m.FirstName || ' ' || m.MiddleName as MedTech,
       m.License as license,
       p.LastName || ', ' || p.FirstName || ' ' || p.MiddleName as Performer,
       s.PerformCode,
       p.License as LicPerform,
       s.Department
  from tbLabSignOff s
  left join tbLabMedTech m on m.EmployeeID = s.MedTechID
  left join tbLabMedTech p on p.EmployeeID = s.PerformCode
 where s.RequestNum = @RequestNum;
