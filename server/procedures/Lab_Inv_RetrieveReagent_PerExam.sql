-- Reagents and their inventory items. Mode "3": the examination's reagents (key: the examination
-- code); mode "1": the items of a reagent for an examination; mode "4": the items of a reagent for
-- a charge slip (key: the charge slip).
create procedure Lab_Inv_RetrieveReagent_PerExam
    @Mode text
  , @Key text
  , @Unused text = ''
  , @ReagentCode text = ''
returns (Reagent text, ReagentCode text, ItemCode text, ItemName text, Unit text, Quantity double,
         Amount double, MachineCode text, Suppliername text)
as
select g.Reagent, g.ReagentCode, null as ItemCode, null as ItemName, null as Unit, null as Quantity,
       null as Amount, null as MachineCode, null as Suppliername
  from tbLabExamReagent x
  join BUILD_FILE.TbCoLabReagents g on g.ReagentCode = x.ReagentCode
 where @Mode = '3' and x.ExamCode = @Key
union all
select g.Reagent, g.ReagentCode, i.ItemCode, i.ItemName, i.Unit, i.Quantity, i.Amount, i.MachineCode,
       i.Suppliername
  from tbLabReagentItems i
  join BUILD_FILE.TbCoLabReagents g on g.ReagentCode = i.ReagentCode
 where @Mode in ('1', '4') and i.ReagentCode = @ReagentCode;
