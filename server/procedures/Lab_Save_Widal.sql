-- Saves a Widal titration (frmWithCutOff) where its window reads it back: the sample number, dates
-- and method in the common header, the twenty titres row by row (Typhoid "O", Typhoid "H",
-- ParaTyphoid "A", ParaTyphoid "B", each at 1:20 to 1:320) as Result1 to Result19 and Result21,
-- and the remarks as Result20 (and in the header). The method comes twice; the first is kept.
create procedure Lab_Save_Widal
    @RequestNum text
  , @Submitted datetime
  , @LRA datetime
  , @AccessionNum text
  , @O20 text
  , @O40 text
  , @O80 text
  , @O160 text
  , @O320 text
  , @H20 text
  , @H40 text
  , @H80 text
  , @H160 text
  , @H320 text
  , @A20 text
  , @A40 text
  , @A80 text
  , @A160 text
  , @A320 text
  , @B20 text
  , @B40 text
  , @B80 text
  , @B160 text
  , @B320 text
  , @Method text
  , @Remarks text
  , @Method2 text
  , @Finished datetime
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, Method, Remarks, DateFinished,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10,
                               Result11, Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result21, Result20)
values (@RequestNum, @Submitted, @LRA, @AccessionNum, @Method, @Remarks, @Finished,
        @O20, @O40, @O80, @O160, @O320, @H20, @H40, @H80, @H160, @H320,
        @A20, @A40, @A80, @A160, @A320, @B20, @B40, @B80, @B160, @B320, @Remarks);
