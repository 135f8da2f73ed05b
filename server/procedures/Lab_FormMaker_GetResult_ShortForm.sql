-- The saved rows of a result in short form with remarks: the request's own and those of the
-- requests shown with it, in grid order. The entry mode is accepted and not used.
create procedure Lab_FormMaker_GetResult_ShortForm
    @RequestNum text
  , @EntryMode text = null
returns (ExamId text, Exam text, Result text, Unit text, Remarks text, RequestNum text)
as
select i.ExamCode as ExamId, ifnull(e.ExamName, '') as Exam, i.Result, i.Unit, i.RowRemarks as Remarks,
       i.RequestNum
  from vwLabRequestGroup g
  join tbLabResultIndividual i on i.RequestNum = g.MemberRequestNum
  left join tbLabExam e on e.Code = i.ExamCode
 where g.RequestNum = @RequestNum
 order by i.RowNum, i.RequestNum;
