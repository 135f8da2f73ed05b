-- The inventory's reagents and reagent items, by mode:
--   "3": the reagents of the examination @Code, one row per reagent (Reagent, ReagentCode);
--   "1": the items the reagent @ReagentCode takes for one test of the examination @Code;
--   "4": the items the reagent @ReagentCode takes for the examinations of the charge slip @Code,
--        each item once with its quantities added up.
-- An item row carries the item code as both ReagentCode and ItemCode, its price as Amount, and
-- the code of the reagent's machine. @Other is accepted and not used.
create procedure Lab_Inv_RetrieveReagent_PerExam
    @Mode text
  , @Code text
  , @Other text = ''
  , @ReagentCode text = ''
returns (Reagent text, ReagentCode text, ItemCode text, ItemName text, Unit text, Quantity double,
         Amount double, Suppliername text, MachineCode text)
as
select Reagent, ReagentCode, ItemCode, ItemName, Unit, Quantity, Amount, Suppliername, MachineCode
  from (select g.Reagent, x.ReagentCode, null as ItemCode, null as ItemName, null as Unit,
               null as Quantity, null as Amount, null as Suppliername, g.MachineCode
          from tbLabExamReagent x
          join BUILD_FILE.TbCoLabReagents g on g.ReagentCode = x.ReagentCode
         where @Mode = '3' and x.ExamCode = @Code
        union all
        select g.Reagent, i.ItemCode, i.ItemCode, t.ItemName, t.Unit, i.Quantity, t.Price,
               t.SupplierName, g.MachineCode
          from tbLabReagentItem i
          left join Inventory.tbItem t on t.ItemCode = i.ItemCode
          left join BUILD_FILE.TbCoLabReagents g on g.ReagentCode = i.ReagentCode
         where @Mode = '1' and i.ExamCode = @Code and i.ReagentCode = @ReagentCode
        union all
        select g.Reagent, i.ItemCode, i.ItemCode, t.ItemName, t.Unit, sum(i.Quantity), t.Price,
               t.SupplierName, g.MachineCode
          from tbLabRequest r
          join tbLabReagentItem i on i.ExamCode = r.ExamCode and i.ReagentCode = @ReagentCode
          left join Inventory.tbItem t on t.ItemCode = i.ItemCode
          left join BUILD_FILE.TbCoLabReagents g on g.ReagentCode = i.ReagentCode
         where @Mode = '4' and r.RefNum = @Code
         group by i.ItemCode)
 order by Reagent, ItemCode;
