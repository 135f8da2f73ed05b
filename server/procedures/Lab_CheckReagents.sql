-- The reagents already posted for a request: the stock-card lines of the charge slip and the
-- request ("L" followed by its number), each with its reagent's names.
create procedure Lab_CheckReagents
    @RefNum text
  , @RequestRef text
returns (ReagentCode text, Reagent text, MachineDescription text)
as
select distinct g.ReagentCode, g.Reagent, g.MachineDescription
  from Inventory.tbStockCard s
  join BUILD_FILE.TbCoLabReagents g on s.DocNum = 'M' || g.ReagentCode
 where s.RefNum = @RequestRef
   and s.ChargeRef = @RefNum;
