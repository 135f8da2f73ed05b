-- The rows of the exam-entry grid for a request: the members of its profile when its examination
-- has any, else the requests of the same patient and charge slip whose examination has the same
-- format codes (the request itself at least). Each row carries its saved result, its normal values
-- and limits, its request number and its examination's format code; a specific-format examination
-- ("4") also its items, each line ended by a carriage return and line feed. The entry mode selects
-- nothing.
create procedure Lab_ExamEntry_Load
    @RequestNum text
  , @EntryMode integer = 0
returns (Code text, Examination text, Result text, NormalValues text, Flag text, LowLimit text, HighLimit text,
        Unit text, RequestNum text, FormType text, Items text)
as
with req as (
    select r.RequestNum, r.ExamCode, r.RefNum, r.HospNum, e.FormType, e.ValueType
      from tbLabRequest r
      join tbLabExam e on e.Code = r.ExamCode
     where r.RequestNum = @RequestNum
),
members as (
    select req.RequestNum, m.Code, m.ExamName
      from req
      join tbLabExam m on m.SupExamID = req.ExamCode
),
siblings as (
    select o.RequestNum, e.Code, e.ExamName
      from req
      join tbLabRequest o on o.HospNum = req.HospNum and o.RefNum = req.RefNum
      join tbLabExam e on e.Code = o.ExamCode and e.FormType = req.FormType and e.ValueType = req.ValueType
     where req.RefNum <> '' and not exists (select 1 from members)
    union
    select req.RequestNum, e.Code, e.ExamName
      from req
      join tbLabExam e on e.Code = req.ExamCode
     where not exists (select 1 from members)
),
entry as (
    select * from members
    union all
    select * from siblings
)
select x.Code, x.ExamName as Examination, ifnull(v.strResult, '') as Result, ifnull(n.sNValue, '') as NormalValues,
       '' as Flag, ifnull(n.sMin, '') as LowLimit, ifnull(n.sMax, '') as HighLimit,
       coalesce(nullif(v.Unit, ''), n.sUnit, '') as Unit, x.RequestNum, req.FormType,
       ifnull((select group_concat(i.ItemText || char(13, 10), '')
                 from (select ItemText from tbLabExamItems where ExamCode = x.Code order by SortOrder) i), '') as Items
  from entry x
  cross join req
  left join tbLabResultNValues v on v.RequestNum = x.RequestNum and v.ItemId = x.Code
  left join tbLabExamNValues n on n.Code = x.Code
 order by x.ExamName, x.RequestNum;
