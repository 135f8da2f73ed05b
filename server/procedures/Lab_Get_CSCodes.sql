-- The antibiotic grid of a saved culture and sensitivity result (frmCS): per antibiotic its code and
-- name, then the reference, reading and interpretation saved for organisms 1 to 4, by name. A result
-- that is not final ("N") lists every active antibiotic, so more can be entered; a final one ("Y")
-- only those with a saved interpretation.
create procedure Lab_Get_CSCodes
    @RequestNum text
  , @Final text
returns (Code text, Description text, Reference1 text, Reading1 text, Interpretation1 text, Reference2 text,
         Reading2 text, Interpretation2 text, Reference3 text, Reading3 text, Interpretation3 text,
         Reference4 text, Reading4 text, Interpretation4 text)
as
select a.Code, a.Description,
       max(case when c.OrgNum = '1' then c.Reference end) as Reference1,
       max(case when c.OrgNum = '1' then c.Reading end) as Reading1,
       max(case when c.OrgNum = '1' then c.Interpretation end) as Interpretation1,
       max(case when c.OrgNum = '2' then c.Reference end) as Reference2,
       max(case when c.OrgNum = '2' then c.Reading end) as Reading2,
       max(case when c.OrgNum = '2' then c.Interpretation end) as Interpretation2,
       max(case when c.OrgNum = '3' then c.Reference end) as Reference3,
       max(case when c.OrgNum = '3' then c.Reading end) as Reading3,
       max(case when c.OrgNum = '3' then c.Interpretation end) as Interpretation3,
       max(case when c.OrgNum = '4' then c.Reference end) as Reference4,
       max(case when c.OrgNum = '4' then c.Reading end) as Reading4,
       max(case when c.OrgNum = '4' then c.Interpretation end) as Interpretation4
  from BUILD_FILE.tbCoAntibiotic a
  left join tbLabResultCSCodes c on c.RequestNum = @RequestNum and c.AntibioticCode = a.Code
 where (a.Status = 'A' and @Final <> 'Y') or c.AntibioticCode is not null
 group by a.Code, a.Description
 order by a.Description, a.Code;
