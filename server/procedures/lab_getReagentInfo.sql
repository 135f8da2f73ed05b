-- The reagents an examination uses, with their stock location and the quantity one test takes.
create procedure lab_getReagentInfo
    @ExamCode text
returns (ReagentCode text, LocationID text, Quantity double, Reagent text)
as
select x.ReagentCode, x.LocationID, x.Quantity, g.Reagent
  from tbLabExamReagent x
  left join BUILD_FILE.TbCoLabReagents g on g.ReagentCode = x.ReagentCode
 where x.ExamCode = @ExamCode
 order by x.ReagentCode;
