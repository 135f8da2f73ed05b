-- Saves a stone analysis (frmStone) where its window reads it back: the ten findings as Result1
-- to Result10, the remarks as Result20, and the sample number, received, LRA and released
-- date-times and the method in the common header. The row is replaced whichever the mode is.
create procedure Lab_Save_StoneAnalysis
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @Finding0 text
  , @Finding1 text
  , @Finding2 text
  , @Finding3 text
  , @Finding4 text
  , @Finding5 text
  , @Finding6 text
  , @Finding7 text
  , @Finding8 text
  , @Finding9 text
  , @Remarks text
  , @Method text
  , @Released datetime
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result20)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method,
        @Finding0, @Finding1, @Finding2, @Finding3, @Finding4, @Finding5, @Finding6, @Finding7,
        @Finding8, @Finding9, @Remarks);
