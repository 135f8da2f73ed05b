-- Saves a body fluid analysis (frmBodyFluid) where its window reads it back: the 22 results as
-- Result1 to Result22, the remarks as Result25, and the sample number, received, LRA and released
-- date-times and the method in the common header. The row is replaced whichever the mode is.
create procedure Lab_Save_BodyFluids
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @Result0 text
  , @Result1 text
  , @Result2 text
  , @Result3 text
  , @Result4 text
  , @Result5 text
  , @Result6 text
  , @Result7 text
  , @Result8 text
  , @Result9 text
  , @Result10 text
  , @Result11 text
  , @Result12 text
  , @Result13 text
  , @Result14 text
  , @Result15 text
  , @Result16 text
  , @Result17 text
  , @Result18 text
  , @Result19 text
  , @Result20 text
  , @Result21 text
  , @Remarks text
  , @Method text
  , @Released datetime
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15,
                               Result16, Result17, Result18, Result19, Result20, Result21, Result22,
                               Result25)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method,
        @Result0, @Result1, @Result2, @Result3, @Result4, @Result5, @Result6, @Result7,
        @Result8, @Result9, @Result10, @Result11, @Result12, @Result13, @Result14,
        @Result15, @Result16, @Result17, @Result18, @Result19, @Result20, @Result21,
        @Remarks);
