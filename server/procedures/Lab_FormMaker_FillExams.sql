-- The rows of a new result entered one examination per row: a profile's members, each under the
-- member's own request on the same charge slip when it was requested too, else under the
-- profile's; otherwise every request the window shows together, each under its own number.
-- The entry mode is accepted and not used.
create procedure Lab_FormMaker_FillExams
    @RequestNum text
  , @EntryMode text = null
returns (ExamId text, Exam text, Unit text)
as
with members as (
    select e.Code as ExamId, e.ExamName as Exam, ifnull(n.sUnit, '') as Unit,
           ifnull((select m.RequestNum from tbLabRequest m
                    where m.RefNum = r.RefNum and r.RefNum <> '' and m.ExamCode = e.Code
                    order by m.RequestNum limit 1), r.RequestNum) as LabNum,
           e.rowid as SortKey
      from tbLabRequest r
      join tbLabExam e on e.SupExamID = r.ExamCode
      left join tbLabExamNValues n on n.Code = e.Code
     where r.RequestNum = @RequestNum
), grouped as (
    select e.Code as ExamId, e.ExamName as Exam, ifnull(n.sUnit, '') as Unit, m.RequestNum as LabNum,
           m.RequestNum as SortKey
      from vwLabRequestGroup g
      join tbLabRequest m on m.RequestNum = g.MemberRequestNum
      join tbLabExam e on e.Code = m.ExamCode
      left join tbLabExamNValues n on n.Code = e.Code
     where g.RequestNum = @RequestNum
       and not exists (select 1 from members)
)
select ExamId, Exam, Unit, LabNum as [Lab#]
  from (select * from members union all select * from grouped)
 order by SortKey;
