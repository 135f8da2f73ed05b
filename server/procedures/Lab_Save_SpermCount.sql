-- Saves a sperm count (frmSpermCount) where its window reads it back: the twelve findings as
-- Result1 to Result12, the remarks as Result20, and the sample number, received, LRA and released
-- date-times and the method in the common header. The row is replaced whichever the mode is.
create procedure Lab_Save_SpermCount
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @Color text
  , @Odor text
  , @Viscosity text
  , @Volume text
  , @Motility text
  , @TotalCellCount text
  , @NormalCells text
  , @DeadCells text
  , @DoubleHead text
  , @PinHead text
  , @LongTailed text
  , @AmorphousForms text
  , @Remarks text
  , @Method text
  , @Released datetime
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result20)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method,
        @Color, @Odor, @Viscosity, @Volume, @Motility, @TotalCellCount, @NormalCells, @DeadCells,
        @DoubleHead, @PinHead, @LongTailed, @AmorphousForms, @Remarks);
