-- The medical technologists whose last name starts with the search text, taken literally and in any
-- case of any script (all for an empty one).
create procedure Lab_SearchMedTech
    @SearchText text
returns (EmployeeID text, LastName text, FirstName text, MiddleName text, License text)
as
select EmployeeID, LastName, FirstName, MiddleName, License
  from tbLabMedTech
 where name_starts(LastName, @SearchText)
 order by LastName, FirstName;
