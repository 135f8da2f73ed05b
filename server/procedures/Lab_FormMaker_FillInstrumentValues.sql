-- The rows of a numeric result taken by an instrument: as the defaults, with the instrument's own
-- normal values where it has them. The entry mode is accepted and not used.
create procedure Lab_FormMaker_FillInstrumentValues
    @RequestNum text
  , @InstrumentID text
  , @EntryMode text = null
returns (Code text, Exam text, sNValue text, sMin text, sMax text, sUnit text, CNValue text, CMin text,
         CMax text, CUnit text, Factor text, FormType text, RequestNum text)
as
select e.Code, e.ExamName as Exam,
       case when i.Code is null then d.sNValue else i.sNValue end as sNValue,
       case when i.Code is null then d.sMin else i.sMin end as sMin,
       case when i.Code is null then d.sMax else i.sMax end as sMax,
       case when i.Code is null then d.sUnit else i.sUnit end as sUnit,
       case when i.Code is null then d.CNValue else i.CNValue end as CNValue,
       case when i.Code is null then d.CMin else i.CMin end as CMin,
       case when i.Code is null then d.CMax else i.CMax end as CMax,
       case when i.Code is null then d.CUnit else i.CUnit end as CUnit,
       case when i.Code is null then d.Factor else i.Factor end as Factor,
       e.FormType, r.RequestNum
  from tbLabRequest r
  join tbLabExam e
    on e.SupExamID = r.ExamCode
    or (e.Code = r.ExamCode and not exists (select 1 from tbLabExam m where m.SupExamID = r.ExamCode))
  left join tbLabExamNValues d on d.Code = e.Code
  left join tbLabInstrumentNValues i on i.InstrumentID = @InstrumentID and i.Code = e.Code
 where r.RequestNum = @RequestNum
 order by e.rowid;
