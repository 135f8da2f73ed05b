-- The antibiotics of one panel of the bacteriology window: an organism category ("1" to "6") and
-- an antibiotic group ("A", "B", "C", "U"), in panel order, in the window's panel layout: the key,
-- the code, the name, the category, the group, a spare column and the S, I and R marks (empty).
create procedure Lab_Get_Microbiology
    @Category text
  , @Group text
returns (AntibioticKey text, Code text, Antibiotic text, Category text, GroupID text, Note text, S text,
         I text, R text)
as
select p.PanelKey as AntibioticKey, p.Code, m.Description as Antibiotic, p.Category, p.GroupID, '' as Note,
       '' as S, '' as I, '' as R
  from tbLab_MicrobiologyPanel p
  join tbLab_BuildMicroTesting m on m.Code = p.Code
 where p.Category = @Category and p.GroupID = @Group
 order by p.SortOrder;
