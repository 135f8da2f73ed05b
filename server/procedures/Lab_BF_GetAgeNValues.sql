-- An examination's age groups in their order (position empty), or the values of the group at
-- that position, counted from 1.
create procedure Lab_BF_GetAgeNValues
    @ExamCode text
  , @Position text = ''
returns (Age text, RangeValue text, MinValue text, MaxValue text, Unit text, CRangeValue text,
         CMinValue text, CMaxValue text, ConversionUnit text, ConversionFactor text)
as
select Age, RangeValue, MinValue, MaxValue, Unit, CRangeValue, CMinValue, CMaxValue, ConversionUnit,
       ConversionFactor
  from (select a.*, row_number() over (order by a.AgeOrder) as Position
          from tbLabAgeNValues a
         where a.ExamCode = @ExamCode)
 where ifnull(@Position, '') = '' or Position = cast(@Position as integer)
 order by Position;
