-- An examination's SI limits for both sexes and its SI unit when run with a reagent.
create procedure Lab_BF_GetReagentNValues
    @ExamCode text
  , @ReagentCode text
returns (Maleminvalue text, MaleMaxVAlue text, feMaleminvalue text, feMaleMaxVAlue text, SIUnit text)
as
select MaleMinValue as Maleminvalue, MaleMaxValue as MaleMaxVAlue, FemaleMinValue as feMaleminvalue,
       FemaleMaxValue as feMaleMaxVAlue, SIUnit
  from tbLabReagentNValues
 where ExamCode = @ExamCode
   and ReagentCode = @ReagentCode;
