-- The antibiotics of a culture and sensitivity result (frmCS) with one interpretation ("S", "I" or
-- "R", starred or not) for any organism, by name.
create procedure Lab_Get_CSCodes_SortByResult
    @Interpretation text
  , @RequestNum text
returns (Code text, Description text)
as
select distinct c.AntibioticCode as Code, ifnull(a.Description, c.AntibioticCode) as Description
  from tbLabResultCSCodes c
  left join BUILD_FILE.tbCoAntibiotic a on a.Code = c.AntibioticCode
 where c.RequestNum = @RequestNum
   and (c.Interpretation = @Interpretation or c.Interpretation = @Interpretation || '*')
 order by 2;
