-- Saves a request's sign-off, replacing the one saved before.
create procedure Lab_UpdateMedTech
    @RequestNum text
  , @MedTechID text
  , @PathologistID text
  , @PerformCode text
  , @Department text
as
insert into tbLabSignOff (RequestNum, MedTechID, PathologistID, PerformCode, Department, SignOffDate)
values (@RequestNum, @MedTechID, @PathologistID, @PerformCode, @Department, datetime('now', 'localtime'))
on conflict (RequestNum) do update
   set MedTechID = excluded.MedTechID, PathologistID = excluded.PathologistID,
       PerformCode = excluded.PerformCode, Department = excluded.Department,
       SignOffDate = excluded.SignOffDate;
