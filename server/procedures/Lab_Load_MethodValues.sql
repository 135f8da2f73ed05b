-- The methods for the method list: mode "0" the section's own, mode "1" those every section uses.
create procedure Lab_Load_MethodValues
    @Mode text
  , @SectionID text
returns (Method text)
as
select Method
  from tbLabMethod
 where (@Mode = '0' and SectionID = @SectionID and SectionID <> '')
    or (@Mode = '1' and SectionID = '')
 order by Method;
