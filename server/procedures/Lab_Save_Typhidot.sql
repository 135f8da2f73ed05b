-- Saves a typhoid dot test (frmTyphidot) where its window reads it back: the sample number, dates
-- and method in the common header (the release as its DateFinished), the result as Result1, its
-- interpretation as Result2 and the remarks as Result20. The mode is the window's; the row is
-- replaced whichever it is.
create procedure Lab_Save_Typhidot
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @Result text
  , @Interpretation text
  , @Remarks text
  , @Method text
  , @Released datetime
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method,
                               Remarks, Result1, Result2, Result20)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method, @Remarks, @Result, @Interpretation,
        @Remarks);
