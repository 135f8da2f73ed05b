-- The threshold value of an examination for a patient's value: the bands whose range holds the
-- value, in band order. A value that is not a number has no band. The request and the entry
-- mode are accepted and not used.
create procedure Lab_FormMaker_ThresholdValue
    @RequestNum text
  , @EntryMode text
  , @PatientValue text
  , @ExamCode text
returns (TValue text)
as
select t.TValue
  from tbLabExamThreshold t
 where t.ExamCode = @ExamCode
   and trim(@PatientValue) <> ''
   and trim(@PatientValue) not glob '*[^0-9.+-]*'
   and (t.LowValue is null or cast(trim(@PatientValue) as real) >= t.LowValue)
   and (t.HighValue is null or cast(trim(@PatientValue) as real) < t.HighValue)
 order by t.BandOrder;
