-- Saves one row of a numeric result: the request's logbook row (from the request row, when there
-- is none), the common header, and the row's values; with Verify "Y" it also records the
-- verification, so every reader of the logbook finds the result as it finds any other.
create procedure Lab_FormMaker_SaveResultWithNormalValues
    @RequestNum text
  , @ExamCode text
  , @sResult text
  , @sNValues text
  , @sUnit text
  , @sMin text
  , @sMax text
  , @CResult text
  , @cNValues text
  , @CUnit text
  , @CMin text
  , @CMax text
  , @Factor text
  , @FormType text
  , @RowNum text
  , @AccessionNum text
  , @Remarks text
  , @Reserved text
  , @SampleSubmitted datetime
  , @LRATime datetime
  , @LogbookArg2 text
  , @EmployeeCode text
  , @Verify text
  , @Method text
  , @DateFinished datetime
as
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType,
                          EmployeeCode, SampleSubmitted, LRADate, AccessionNum)
select r.RequestNum, r.HospNum, r.IdNum, r.ExamCode, r.RefNum, ifnull(e.SectionID, ''), e.FormType, e.ValueType,
       ifnull(@EmployeeCode, ''), @SampleSubmitted, @LRATime, ifnull(@AccessionNum, '')
  from tbLabRequest r
  join tbLabExam e on e.Code = r.ExamCode
 where r.RequestNum = @RequestNum
   and not exists (select 1 from tbLabLogbook b where b.RequestNum = @RequestNum);
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks,
                               AccessionNum, Method)
values (@RequestNum, @LRATime, @SampleSubmitted, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'),
        @DateFinished, @Remarks, @AccessionNum, @Method)
on conflict (RequestNum) do update
   set lratime = excluded.lratime, samplesubmitted = excluded.samplesubmitted,
       DateFinished = excluded.DateFinished, Remarks = excluded.Remarks,
       AccessionNum = excluded.AccessionNum, Method = excluded.Method;
insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate, RowNum, sNValues, sMin, sMax,
                                CResult, cNValues, CUnit, CMin, CMax, Factor, FormType, EmployeeCode)
values (@RequestNum, @ExamCode, ifnull(@sResult, ''), ifnull(@sUnit, ''),
        strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'), cast(@RowNum as integer), ifnull(@sNValues, ''),
        ifnull(@sMin, ''), ifnull(@sMax, ''), ifnull(@CResult, ''), ifnull(@cNValues, ''), ifnull(@CUnit, ''),
        ifnull(@CMin, ''), ifnull(@CMax, ''), ifnull(@Factor, ''), ifnull(@FormType, ''),
        ifnull(@EmployeeCode, ''))
on conflict (RequestNum, ItemId) do update
   set strResult = excluded.strResult, Unit = excluded.Unit, ResultDate = excluded.ResultDate,
       RowNum = excluded.RowNum, sNValues = excluded.sNValues, sMin = excluded.sMin, sMax = excluded.sMax,
       CResult = excluded.CResult, cNValues = excluded.cNValues, CUnit = excluded.CUnit,
       CMin = excluded.CMin, CMax = excluded.CMax, Factor = excluded.Factor, FormType = excluded.FormType,
       EmployeeCode = excluded.EmployeeCode;
update tbLabLogbook
   set Verified = 1, VerifiedBy = @EmployeeCode, VerifyDate = strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')
 where RequestNum = @RequestNum
   and @Verify = 'Y';
update tbLabResultNValues
   set VerifyDate = strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')
 where RequestNum = @RequestNum
   and ItemId = @ExamCode
   and @Verify = 'Y';
