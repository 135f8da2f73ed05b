-- The normal values by reagent of an examination.
create procedure Lab_BF_SearchReagentNValues
    @ExamCode text
returns (ExamCode text, ReagentCode text, MaleMinValue text, MaleMaxValue text, FemaleMinValue text,
         FemaleMaxValue text, SIUnit text)
as
select ExamCode, ReagentCode, MaleMinValue, MaleMaxValue, FemaleMinValue, FemaleMaxValue, SIUnit
  from tbLabReagentNValues
 where ExamCode = @ExamCode;
