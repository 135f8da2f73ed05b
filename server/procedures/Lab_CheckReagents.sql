-- The reagent use already charged to a request: one row per reagent whose items were posted to the
-- stock card under the request's reference ("L" + request number), in the order first posted. The
-- reference names the request on its own, so the charge slip is not needed to find the lines.
-- Lines posted by a save still in progress on the same connection are found too.
create procedure Lab_CheckReagents
    @RefNum text
  , @RequestRef text
returns (ReagentCode text, Reagent text, MachineDescription text)
as
select substr(c.DocNum, 2) as ReagentCode, g.Reagent, g.MachineDescription
  from Inventory.tbStockCard c
  left join BUILD_FILE.TbCoLabReagents g on g.ReagentCode = substr(c.DocNum, 2)
 where c.RefNum = @RequestRef
 group by c.DocNum
 order by min(c.StockCardID);
