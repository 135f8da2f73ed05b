-- Saves one antibiotic's reference, reading and interpretation for one organism ("1" to "4") of a
-- culture and sensitivity result (frmCS), where Lab_Get_CSCodes reads it back.
create procedure Lab_Save_CSCodes
    @RequestNum text
  , @AntibioticCode text
  , @Reference text
  , @OrgNum text
  , @Reading text
  , @Interpretation text
as
insert or replace into tbLabResultCSCodes (RequestNum, AntibioticCode, OrgNum, Reference, Reading, Interpretation)
values (@RequestNum, @AntibioticCode, @OrgNum, @Reference, @Reading, @Interpretation);
