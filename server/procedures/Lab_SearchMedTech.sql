-- The medical technologists whose last name starts with the search text (all for an empty one).
create procedure Lab_SearchMedTech
    @SearchText text
returns (EmployeeID text, LastName text, FirstName text, MiddleName text, License text)
as
select EmployeeID, LastName, FirstName, MiddleName, License
  from tbLabMedTech
 where LastName like @SearchText || '%'
 order by LastName, FirstName;
