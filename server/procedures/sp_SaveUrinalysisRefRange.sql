-- Saves the twenty urinalysis reference ranges as typed into the one row the urinalysis window
-- reads, making it when there is none.
create procedure sp_SaveUrinalysisRefRange
    @RefRange1 text
  , @RefRange2 text
  , @RefRange3 text
  , @RefRange4 text
  , @RefRange5 text
  , @RefRange6 text
  , @RefRange7 text
  , @RefRange8 text
  , @RefRange9 text
  , @RefRange10 text
  , @RefRange11 text
  , @RefRange12 text
  , @RefRange13 text
  , @RefRange14 text
  , @RefRange15 text
  , @RefRange16 text
  , @RefRange17 text
  , @RefRange18 text
  , @RefRange19 text
  , @RefRange20 text
as
insert into tbLabUrinalysis_RefRange (RangeSetID, RefRange1, RefRange2, RefRange3, RefRange4, RefRange5, RefRange6, RefRange7, RefRange8, RefRange9, RefRange10, RefRange11, RefRange12, RefRange13, RefRange14, RefRange15, RefRange16, RefRange17, RefRange18, RefRange19, RefRange20)
values (coalesce((select min(RangeSetID) from tbLabUrinalysis_RefRange), 1), @RefRange1, @RefRange2, @RefRange3, @RefRange4, @RefRange5, @RefRange6, @RefRange7, @RefRange8, @RefRange9, @RefRange10, @RefRange11, @RefRange12, @RefRange13, @RefRange14, @RefRange15, @RefRange16, @RefRange17, @RefRange18, @RefRange19, @RefRange20)
on conflict (RangeSetID) do update
   set RefRange1 = excluded.RefRange1, RefRange2 = excluded.RefRange2, RefRange3 = excluded.RefRange3, RefRange4 = excluded.RefRange4,
       RefRange5 = excluded.RefRange5, RefRange6 = excluded.RefRange6, RefRange7 = excluded.RefRange7, RefRange8 = excluded.RefRange8,
       RefRange9 = excluded.RefRange9, RefRange10 = excluded.RefRange10, RefRange11 = excluded.RefRange11, RefRange12 = excluded.RefRange12,
       RefRange13 = excluded.RefRange13, RefRange14 = excluded.RefRange14, RefRange15 = excluded.RefRange15, RefRange16 = excluded.RefRange16,
       RefRange17 = excluded.RefRange17, RefRange18 = excluded.RefRange18, RefRange19 = excluded.RefRange19, RefRange20 = excluded.RefRange20;
