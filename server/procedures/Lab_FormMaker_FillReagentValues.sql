-- The rows of a new numeric result: a profile's members (or the examination itself when it has
-- none), each with its default normal values. The entry mode is accepted and not used.
create procedure Lab_FormMaker_FillReagentValues
    @RequestNum text
  , @EntryMode text = null
returns (Code text, Exam text, sResult text, sNValue text, sMin text, sMax text, sUnit text,
         CNValue text, CMin text, CMax text, CUnit text, Factor text, FormType text, RequestNum text)
as
select e.Code, e.ExamName as Exam, '' as sResult, d.sNValue, d.sMin, d.sMax, d.sUnit, d.CNValue, d.CMin,
       d.CMax, d.CUnit, d.Factor, e.FormType, r.RequestNum
  from tbLabRequest r
  join tbLabExam e
    on e.SupExamID = r.ExamCode
    or (e.Code = r.ExamCode and not exists (select 1 from tbLabExam m where m.SupExamID = r.ExamCode))
  left join tbLabExamNValues d on d.Code = e.Code
 where r.RequestNum = @RequestNum
 order by e.rowid;
