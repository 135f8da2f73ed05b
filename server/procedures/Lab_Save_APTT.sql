-- Saves a coagulation timing result (frmAPTT) where its window reads it back: the sample number
-- and dates in the common header, the eight timings as Result1 to Result8, the comments as
-- Result9 and the released time as Result20 (and as the header's DateFinished). The mode is the
-- window's (0 for a request just logged); the row is replaced whichever it is.
--
-- Every save of a window reading Lab_GetResultHcodes follows this shape: its parameters in its
-- window's order, one insert into vwLabResultHcodes naming the columns the window reads.
create procedure Lab_Save_APTT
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
  , @Comments text
  , @Released datetime
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result20)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released,
        @Result0, @Result1, @Result2, @Result3, @Result4, @Result5, @Result6, @Result7,
        @Comments, @Released);
