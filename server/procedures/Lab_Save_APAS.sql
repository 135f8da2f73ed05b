-- Saves a request's antiphospholipid panel, replacing the one saved before: the common header and
-- the nine values and the remarks in the numbered columns the window reads back (Result6 to
-- Result14, Result20); the method is kept in Result1.
create procedure Lab_Save_APAS
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRATime datetime
  , @AccessionNum text
  , @APTTControl text
  , @APTTPatient text
  , @APTTMixing text
  , @KCT text
  , @DRVVTControl text
  , @DRVVTPatient text
  , @DRVVTRatio text
  , @ACLIgG text
  , @ACLIgM text
  , @Remarks text
  , @Method text
  , @Released datetime
as
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks,
                               AccessionNum, Method)
values (@RequestNum, @LRATime, @Received, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'), @Released,
        @Remarks, @AccessionNum, @Method)
on conflict (RequestNum) do update
   set lratime = excluded.lratime, samplesubmitted = excluded.samplesubmitted,
       DateFinished = excluded.DateFinished, Remarks = excluded.Remarks,
       AccessionNum = excluded.AccessionNum, Method = excluded.Method;
insert into tbLabResultHcodes (RequestNum, Result1, Result6, Result7, Result8, Result9, Result10,
                               Result11, Result12, Result13, Result14, Result20)
values (@RequestNum, @Method, @APTTControl, @APTTPatient, @APTTMixing, @KCT, @DRVVTControl,
        @DRVVTPatient, @DRVVTRatio, @ACLIgG, @ACLIgM, @Remarks)
on conflict (RequestNum) do update
   set Result1 = excluded.Result1, Result6 = excluded.Result6, Result7 = excluded.Result7,
       Result8 = excluded.Result8, Result9 = excluded.Result9, Result10 = excluded.Result10,
       Result11 = excluded.Result11, Result12 = excluded.Result12, Result13 = excluded.Result13,
       Result14 = excluded.Result14, Result20 = excluded.Result20;
