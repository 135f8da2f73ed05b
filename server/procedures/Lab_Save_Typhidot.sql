-- Saves a request's typhoid dot test, replacing the one saved before: the common header (the
-- release is read back from it) and the result, its interpretation and the remarks in the
-- numbered columns the window reads back (Result1, Result2, Result20).
create procedure Lab_Save_Typhidot
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRATime datetime
  , @AccessionNum text
  , @Result text
  , @Interpretation text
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
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result20)
values (@RequestNum, @Result, @Interpretation, @Remarks)
on conflict (RequestNum) do update
   set Result1 = excluded.Result1, Result2 = excluded.Result2, Result20 = excluded.Result20;
