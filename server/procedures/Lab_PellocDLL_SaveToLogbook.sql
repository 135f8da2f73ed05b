-- Records a request in the laboratory logbook when its first result is saved. The row takes the
-- request's patient, examination and charge slip from the request row, and the employee, the
-- sample-submitted and LRA times, the sample number and, for surgical pathology, the reader
-- from the caller. A request already in the logbook keeps its row unchanged.
create procedure Lab_PellocDLL_SaveToLogbook
    @RequestNum text
  , @LogbookArg2 text
  , @EmployeeCode text
  , @SampleSubmitted datetime
  , @LRADate datetime
  , @AccessionNum text
  , @ReaderID text = null
as
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType,
                          EmployeeCode, SampleSubmitted, LRADate, AccessionNum, ReaderID)
select r.RequestNum, r.HospNum, r.IdNum, r.ExamCode, r.RefNum, ifnull(e.SectionID, ''), e.FormType, e.ValueType,
       ifnull(@EmployeeCode, ''), @SampleSubmitted, @LRADate, ifnull(@AccessionNum, ''), @ReaderID
  from tbLabRequest r
  join tbLabExam e on e.Code = r.ExamCode
 where r.RequestNum = @RequestNum
   and not exists (select 1 from tbLabLogbook b where b.RequestNum = @RequestNum);
