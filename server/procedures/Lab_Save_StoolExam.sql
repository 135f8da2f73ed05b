-- Saves a stool examination (frmStool) where its window reads it back: the eight findings as
-- Result1 to Result8, the ova and parasites as Result9, the other findings as Result20, and the
-- sample number, the received time and the released time in the common header (the released
-- time as lratime, which the window shows as released, and as DateFinished).
create procedure Lab_Save_StoolExam
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @Released datetime
  , @AccessionNum text
  , @Finding0 text
  , @Finding1 text
  , @Finding2 text
  , @Finding3 text
  , @Finding4 text
  , @Finding5 text
  , @Finding6 text
  , @Finding7 text
  , @OvaParasites text
  , @Others text
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result20)
values (@RequestNum, @Received, @Released, @AccessionNum, @Released,
        @Finding0, @Finding1, @Finding2, @Finding3, @Finding4, @Finding5, @Finding6, @Finding7,
        @OvaParasites, @Others);
