-- An antibiotic added to a panel of a bacteriology result by hand: its key ("00" and its code),
-- code, name, panel (1 to 8) and group. Kept across saves (the result's rows are replaced, these
-- are not): they tell where an added row of the result belongs when it is read back.
create procedure LAB_Save_ResultMicrobiologyAdd
    @RequestNum text
  , @AntibioticKey text
  , @Code text
  , @Antibiotic text
  , @Panel text
  , @GroupID text
as
insert into tbLABResultMicrobiologyAdd (RequestNum, AntibioticKey, Code, Antibiotic, Panel, GroupID)
values (@RequestNum, @AntibioticKey, @Code, @Antibiotic, trim(@Panel), @GroupID);
