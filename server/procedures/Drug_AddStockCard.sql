-- Posts one movement on an item's stock card and reduces the item's stock on hand at the location
-- it is taken from. The component sends every value as text; the codes it fixes (transaction "CS",
-- "PRN", "D", "OPD", "I" and the flags) are kept where they matter to a reader of the card.
create procedure Drug_AddStockCard
    @TranCode text
  , @DocNum text
  , @RefNum text
  , @ItemCode text
  , @TranDate datetime
  , @TranType text
  , @ChargeRef text
  , @Quantity double
  , @Cost double
  , @Amount double
  , @UserID text
  , @Frequency text
  , @Remarks text
  , @Movement text
  , @RequestedBy text
  , @FromLocation text
  , @ToLocation text
  , @PatientType text
  , @Extra1 text
  , @Extra2 text
  , @IssueType text
  , @Flag1 integer
  , @Flag2 integer
  , @Extra3 text
  , @Flag3 integer
  , @Extra4 text
  , @Extra5 text
  , @Extra6 text
  , @Units integer
  , @Flag4 integer
  , @Extra7 text
  , @Extra8 text
  , @Extra9 text
as
insert into Inventory.tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate, ChargeRef, DocNum, TranCode,
                                   Amount, UserID)
values (@RefNum, @ItemCode, -ifnull(@Quantity, 0), @FromLocation, @TranDate, ifnull(@ChargeRef, ''),
        ifnull(@DocNum, ''), ifnull(@TranCode, ''), ifnull(@Amount, 0), ifnull(@UserID, ''));
insert into Inventory.tbItemStock (ItemCode, LocationID, OnHand)
values (@ItemCode, @FromLocation, -ifnull(@Quantity, 0))
on conflict (ItemCode, LocationID) do update set OnHand = OnHand + excluded.OnHand;
