-- Medical technologists looked up by the result-header dialog: mode 0 matches the start of the
-- last name, any other mode the employee ID.
create procedure sp_listsearchmedtech
    @Mode integer
  , @SearchText text
returns (MedTechID text, LastName text, FirstName text, middlename text, License text)
as
select EmployeeID as MedTechID, LastName, FirstName, MiddleName as middlename, License
  from tbLabMedTech
 where (@Mode = 0 and LastName like @SearchText || '%')
    or (@Mode <> 0 and EmployeeID = @SearchText)
 order by LastName, FirstName;
