-- Saves a request's crossmatch or ABO/Rh typing, replacing the one saved before: the common header
-- (the release is read back from it) and the boxes, remarks, extraction and expiration dates in the
-- numbered columns the window reads back (boxes 0 to 17 in Result1 to Result18, the remarks in
-- Result20, the extraction in Result22, the expiration in Result26, boxes 18 to 27 in Result30 to
-- Result39); the other values are kept beside them.
create procedure Lab_Save_Crossmatching
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRATime datetime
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
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks,
                               AccessionNum, Method)
values (@RequestNum, @LRATime, @Received, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'), @Released,
        @Remarks, @AccessionNum, @Method)
on conflict (RequestNum) do update
   set lratime = excluded.lratime, samplesubmitted = excluded.samplesubmitted,
       DateFinished = excluded.DateFinished, Remarks = excluded.Remarks,
       AccessionNum = excluded.AccessionNum, Method = excluded.Method;
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6,
                               Result7, Result8, Result9, Result10, Result11, Result12, Result13,
                               Result14, Result15, Result16, Result17, Result18, Result19, Result20,
                               Result21, Result22, Result23, Result24, Result25, Result26, Result27,
                               Result30, Result31, Result32, Result33, Result34, Result35, Result36,
                               Result37, Result38, Result39)
values (@RequestNum, @DonorType, @Component, @Volume, @SerialNo, @MajorInterpretation, @Source,
        @SalineMinor, @SalineMajor, @ThermoMajor, @AHGMajor, @TubingNo, @ThermoMinor, @AHGMinor, @AntiA,
        @AntiB, @AntiD, @ACells, @BCells, @Reserved, @Remarks, @Method, @Extraction, @BloodType,
        @SalinePhase, @AlbuminPhase, @Expiration, @GlobulinPhase, @SalineAuto, @ThermoAuto, @AHGAuto,
        @MinorInterpretation, @NaClMajor, @LISSMajor, @NaClMinor, @LISSMinor, @NaClAuto, @LISSAuto)
on conflict (RequestNum) do update
   set Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3,
       Result4 = excluded.Result4, Result5 = excluded.Result5, Result6 = excluded.Result6,
       Result7 = excluded.Result7, Result8 = excluded.Result8, Result9 = excluded.Result9,
       Result10 = excluded.Result10, Result11 = excluded.Result11, Result12 = excluded.Result12,
       Result13 = excluded.Result13, Result14 = excluded.Result14, Result15 = excluded.Result15,
       Result16 = excluded.Result16, Result17 = excluded.Result17, Result18 = excluded.Result18,
       Result19 = excluded.Result19, Result20 = excluded.Result20, Result21 = excluded.Result21,
       Result22 = excluded.Result22, Result23 = excluded.Result23, Result24 = excluded.Result24,
       Result25 = excluded.Result25, Result26 = excluded.Result26, Result27 = excluded.Result27,
       Result30 = excluded.Result30, Result31 = excluded.Result31, Result32 = excluded.Result32,
       Result33 = excluded.Result33, Result34 = excluded.Result34, Result35 = excluded.Result35,
       Result36 = excluded.Result36, Result37 = excluded.Result37, Result38 = excluded.Result38,
       Result39 = excluded.Result39;
