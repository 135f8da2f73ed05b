-- The saved rows of a cut-off, index, threshold or ANA profile result: the request's own and
-- those of the requests shown with it, in grid order.
create procedure Lab_GetResultWithCutOff
    @RequestNum text
returns (ItemID text, ExamName text, PatientValue text, CutOffValue text, Result text, RequestNum text,
         Method text, ProfNum text)
as
select c.ItemID, c.ExamName, c.PatientValue, c.CutOffValue, c.Result, c.RequestNum, c.Method, c.ProfNum
  from vwLabRequestGroup g
  join tbLabResultCutOff c on c.RequestNum = g.MemberRequestNum
 where g.RequestNum = @RequestNum
 order by c.RowNum, c.RequestNum;
