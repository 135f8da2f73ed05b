-- Saves a crossmatch or an ABO/Rh typing (frmCrossmatching) where its window reads it back: the
-- sample number, dates, method and remarks in the common header (the release as its DateFinished),
-- boxes 0 to 17 as Result1 to Result18, the remarks as Result20, the extraction and expiration
-- texts as Result22 and Result26, boxes 18 to 27 as Result30 to Result39; the blood type, the
-- phase flags and the empty value are kept beside them. The row is replaced whichever the mode.
create procedure Lab_Save_Crossmatching
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @DonorType text
  , @Component text
  , @Volume text
  , @SerialNo text
  , @MajorInterpretation text
  , @Source text
  , @SalineMinor text
  , @SalineMajor text
  , @ThermoMajor text
  , @AHGMajor text
  , @TubingNo text
  , @ThermoMinor text
  , @AHGMinor text
  , @AntiA text
  , @AntiB text
  , @AntiD text
  , @ACells text
  , @BCells text
  , @SalineAuto text
  , @ThermoAuto text
  , @AHGAuto text
  , @MinorInterpretation text
  , @Reserved text
  , @Remarks text
  , @Method text
  , @BloodType text
  , @Released datetime
  , @Extraction text
  , @Expiration text
  , @SalinePhase text
  , @AlbuminPhase text
  , @GlobulinPhase text
  , @NaClMajor text
  , @LISSMajor text
  , @NaClMinor text
  , @LISSMinor text
  , @NaClAuto text
  , @LISSAuto text
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method,
                               Remarks, Result1, Result2, Result3, Result4, Result5, Result6, Result7,
                               Result8, Result9, Result10, Result11, Result12, Result13, Result14,
                               Result15, Result16, Result17, Result18, Result19, Result20, Result21,
                               Result22, Result23, Result24, Result25, Result26, Result27, Result30,
                               Result31, Result32, Result33, Result34, Result35, Result36, Result37,
                               Result38, Result39)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method, @Remarks, @DonorType,
        @Component, @Volume, @SerialNo, @MajorInterpretation, @Source, @SalineMinor, @SalineMajor,
        @ThermoMajor, @AHGMajor, @TubingNo, @ThermoMinor, @AHGMinor, @AntiA, @AntiB, @AntiD, @ACells,
        @BCells, @Reserved, @Remarks, @Method, @Extraction, @BloodType, @SalinePhase, @AlbuminPhase,
        @Expiration, @GlobulinPhase, @SalineAuto, @ThermoAuto, @AHGAuto, @MinorInterpretation,
        @NaClMajor, @LISSMajor, @NaClMinor, @LISSMinor, @NaClAuto, @LISSAuto);
