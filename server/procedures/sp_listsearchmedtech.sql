-- Medical technologists looked up by the result-header dialog: mode 0 matches the start of the
-- last name (literally, in any case of any script), any other mode the employee ID.
create procedure sp_listsearchmedtech
    @Mode integer
  , @SearchText text
returns (MedTechID text, LastName text, FirstName text, middlename text, License text)
as
select EmployeeID as MedTechID, LastName, FirstName, MiddleName as middlename, License
  from tbLabMedTech
 where (@Mode = 0 and name_starts(LastName, @SearchText))
    or (@Mode <> 0 and EmployeeID = @SearchText)
 order by LastName, FirstName;
