-- The urinalysis reference ranges: the male and the female range of each analyte, per hpf
-- (RefRange1 to RefRange10) and per microlitre (RefRange11 to RefRange20). No row when none is set.
create procedure sp_GetUrinalysisRefRange
returns (RefRange1 text, RefRange2 text, RefRange3 text, RefRange4 text, RefRange5 text,
         RefRange6 text, RefRange7 text, RefRange8 text, RefRange9 text, RefRange10 text,
         RefRange11 text, RefRange12 text, RefRange13 text, RefRange14 text, RefRange15 text,
         RefRange16 text, RefRange17 text, RefRange18 text, RefRange19 text, RefRange20 text)
as
select RefRange1, RefRange2, RefRange3, RefRange4, RefRange5, RefRange6, RefRange7, RefRange8, RefRange9,
       RefRange10, RefRange11, RefRange12, RefRange13, RefRange14, RefRange15, RefRange16, RefRange17,
       RefRange18, RefRange19, RefRange20
  from tbLabUrinalysis_RefRange
 order by RangeSetID
 limit 1;
