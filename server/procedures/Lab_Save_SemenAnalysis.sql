-- Saves a semen analysis (frmSemenAnalysis) where its window reads it back: the six physical
-- findings as Result1 to Result6, the 27 results as Result7 to Result33, the collection time as
-- Result35, the finish time as Result36 and the start time as Result37; the sample number, the
-- received and LRA date-times, the method and the remarks in the common header. The row is
-- replaced whichever the mode is.
create procedure Lab_Save_SemenAnalysis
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
  , @Result22 text
  , @Result23 text
  , @Result24 text
  , @Result25 text
  , @Result26 text
  , @Remarks text
  , @Method text
  , @TimeExamined text
  , @LRATime text
  , @ReportTime text
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, Method, Remarks,
                               Result1, Result2, Result3, Result4, Result5, Result6, Result7,
                               Result8, Result9, Result10, Result11, Result12, Result13, Result14,
                               Result15, Result16, Result17, Result18, Result19, Result20,
                               Result21, Result22, Result23, Result24, Result25, Result26,
                               Result27, Result28, Result29, Result30, Result31, Result32,
                               Result33, Result35, Result36, Result37)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Method, @Remarks, @Finding0, @Finding1,
        @Finding2, @Finding3, @Finding4, @Finding5, @Result0, @Result1, @Result2, @Result3,
        @Result4, @Result5, @Result6, @Result7, @Result8, @Result9, @Result10, @Result11,
        @Result12, @Result13, @Result14, @Result15, @Result16, @Result17, @Result18, @Result19,
        @Result20, @Result21, @Result22, @Result23, @Result24, @Result25, @Result26, @TimeExamined,
        @LRATime, @ReportTime);
