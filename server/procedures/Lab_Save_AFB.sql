-- Saves an acid-fast smear (frmAfb) where its window reads it back: the sample number, dates and
-- method in the common header; the specimen and the three take readings as Result1 to Result4,
-- the submission dates as Result5 to Result7, the remarks as Result8, the method as Result9, the
-- released time as Result10, the appearance and reading boxes and the diagnosis as Result11 to
-- Result17 and the last text as Result18. The row is replaced whichever the mode.
create procedure Lab_Save_AFB
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @Specimen text
  , @Take1 text
  , @Take2 text
  , @Take3 text
  , @Submitted1 text
  , @Submitted2 text
  , @Submitted3 text
  , @Comments text
  , @Method text
  , @Released datetime
  , @Result4 text
  , @Result5 text
  , @Result6 text
  , @Result7 text
  , @Result8 text
  , @Result9 text
  , @Result10 text
  , @Extra text
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15,
                               Result16, Result17, Result18)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method,
        @Specimen, @Take1, @Take2, @Take3, @Submitted1, @Submitted2, @Submitted3, @Comments,
        @Method, @Released, @Result4, @Result5, @Result6, @Result7, @Result8, @Result9, @Result10,
        @Extra);
