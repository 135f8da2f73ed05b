-- The rows of the exam-entry grid for a request: the members of its profile when its examination
-- has any, else the requests of the same patient and charge slip whose examination has the same
-- format codes (the request itself at least). Each row carries its saved result (a panel row's text
-- as typed, else its number, else the numeric result of the normal-values window), its normal
-- values and limits, its request number and its examination's format code.
-- A specific-format examination ("4") gives the request's own examination alone, its items as
-- lines, each ended by a carriage return and line feed, in the first row's Items. Once saved, it
-- gives the items saved for one result column instead, one row each in their order with the result
-- typed against it: entry mode 4 reads the second column, any other mode the first. The entry mode
-- selects nothing else.
create procedure Lab_ExamEntry_Load
    @RequestNum text
  , @EntryMode integer = 0
returns (Code text, Examination text, Result text, NormalValues text, Flag text, LowLimit text, HighLimit text,
        Unit text, RequestNum text, FormType text, Items text)
as
with req as (
    select r.RequestNum, r.ExamCode, r.RefNum, r.HospNum, e.ExamName, e.FormType, e.ValueType
      from tbLabRequest r
      join tbLabExam e on e.Code = r.ExamCode
     where r.RequestNum = @RequestNum
),
members as (
    select req.RequestNum, m.Code, m.ExamName
      from req
      join tbLabExam m on m.SupExamID = req.ExamCode
     where req.FormType <> '4'
),
siblings as (
    select o.RequestNum, e.Code, e.ExamName
      from req
      join tbLabRequest o on o.HospNum = req.HospNum and o.RefNum = req.RefNum
      join tbLabExam e on e.Code = o.ExamCode and e.FormType = req.FormType and e.ValueType = req.ValueType
     where req.RefNum <> '' and req.FormType <> '4' and not exists (select 1 from members)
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
),
saved as (
    select s.Position, s.ItemText, s.Result
      from req
      join tbLabResultSpecific s on s.RequestNum = req.RequestNum and s.ExamCode = req.ExamCode
     where req.FormType = '4' and s.GridNum = case when @EntryMode = 4 then 2 else 1 end
),
grid as (
    select x.Code, x.ExamName as Examination,
           coalesce(nullif(ri.Result, ''), nullif(ri.NumericResult, ''), v.strResult, '') as Result,
           ifnull(n.sNValue, '') as NormalValues, ifnull(n.sMin, '') as LowLimit, ifnull(n.sMax, '') as HighLimit,
           coalesce(nullif(ri.Unit, ''), nullif(v.Unit, ''), n.sUnit, '') as Unit, x.RequestNum,
           ifnull((select group_concat(i.ItemText || char(13, 10), '')
                     from (select ItemText from tbLabExamItems where ExamCode = x.Code order by SortOrder) i),
                  '') as Items,
           0 as Seq
      from entry x
      left join tbLabResultIndividual ri on ri.RequestNum = x.RequestNum and ri.ExamCode = x.Code
      left join tbLabResultNValues v on v.RequestNum = x.RequestNum and v.ItemId = x.Code
      left join tbLabExamNValues n on n.Code = x.Code
     where not exists (select 1 from saved)
    union all
    select req.ExamCode, req.ExamName, s.Result, '', '', '', '', req.RequestNum,
           case when s.Position = (select min(Position) from saved)
                then (select group_concat(i.ItemText || char(13, 10), '')
                        from (select ItemText from saved order by Position) i)
                else s.ItemText end,
           s.Position
      from saved s
     cross join req
)
select g.Code, g.Examination, g.Result, g.NormalValues, '' as Flag, g.LowLimit, g.HighLimit, g.Unit, g.RequestNum,
       req.FormType, g.Items
  from grid g
 cross join req
 order by g.Examination, g.RequestNum, g.Seq;
