-- Saves one row of a cut-off, index, threshold or ANA profile result under the row's request,
-- with the request's common header. The grid's interpretation (the ninth value) is kept as
-- CutOffValue and its cut-off, index or threshold value (the tenth) as Result.
create procedure Lab_SaveWithCutOff
    @AccessionNum text
  , @SampleSubmitted datetime
  , @LRATime datetime
  , @RequestNum text
  , @ItemID text
  , @FormType text
  , @ExamName text
  , @PatientValue text
  , @CutOffValue text
  , @Result text
  , @Remarks text
  , @RowNum text
  , @ProfNum text
  , @Method text
  , @DateFinished datetime
as
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, EntryMode, Remarks,
                               AccessionNum, Method)
values (@RequestNum, @LRATime, @SampleSubmitted, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'),
        @DateFinished, 0, ifnull(@Remarks, ''), ifnull(@AccessionNum, ''), ifnull(@Method, ''))
on conflict (RequestNum) do update
   set lratime = excluded.lratime, samplesubmitted = excluded.samplesubmitted,
       DateFinished = excluded.DateFinished, Remarks = excluded.Remarks,
       AccessionNum = excluded.AccessionNum, Method = excluded.Method;
insert into tbLabResultCutOff (RequestNum, ItemID, RowNum, FormType, ExamName, PatientValue, CutOffValue, Result,
                               ProfNum, Method, ResultDate)
values (@RequestNum, ifnull(@ItemID, ''), cast(@RowNum as integer), ifnull(@FormType, ''), ifnull(@ExamName, ''),
        ifnull(@PatientValue, ''), ifnull(@CutOffValue, ''), ifnull(@Result, ''), ifnull(@ProfNum, ''),
        ifnull(@Method, ''), strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'))
on conflict (RequestNum, ItemID) do update
   set RowNum = excluded.RowNum, FormType = excluded.FormType, ExamName = excluded.ExamName,
       PatientValue = excluded.PatientValue, CutOffValue = excluded.CutOffValue, Result = excluded.Result,
       ProfNum = excluded.ProfNum, Method = excluded.Method, ResultDate = excluded.ResultDate;
