-- The saved rows of a numeric result, in the order of the result grid.
create procedure Lab_FormMaker_GetResult_ReagentValues
    @RequestNum text
returns (Examcode text, ExamName text, sResult text, sNValues text, sMin text, sMax text, sUnit text,
         CResult text, cNValues text, CMin text, CMax text, CUnit text, Factor text, FormType text,
         RequestNum text)
as
select v.ItemId as Examcode, ifnull(e.ExamName, '') as ExamName, v.strResult as sResult, v.sNValues,
       v.sMin, v.sMax, v.Unit as sUnit, v.CResult, v.cNValues, v.CMin, v.CMax, v.CUnit, v.Factor,
       v.FormType, v.RequestNum
  from tbLabResultNValues v
  left join tbLabExam e on e.Code = v.ItemId
 where v.RequestNum = @RequestNum
 order by v.RowNum, v.ItemId;
