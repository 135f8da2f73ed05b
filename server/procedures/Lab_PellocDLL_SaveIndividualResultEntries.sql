-- Saves one examination row of a result entered per row, with the request's common header. Two
-- forms reach it: 23 values (the short form: 4 unit, 6 result, 19 row number, 20 exam code,
-- 21 the row's remarks, 22 method, 23 finished) and 26 values (the panels: 2 to 5 low limit,
-- high limit, unit and numeric result, 6 result text, 20 exam code, 25 method, 26 finished).
-- Both give 1 the request, 14 remarks, 15 sample number, 16 submitted and 17 LRA date-times. A
-- specific-format item comes in the 26-value form with 18 the item text, 19 its position, 20 the
-- exam code and 24 its result column, and is kept per position in tbLabResultSpecific.
create procedure Lab_PellocDLL_SaveIndividualResultEntries
    @RequestNum text
  , @LowLimit text
  , @HighLimit text
  , @Unit text
  , @NumericResult text
  , @Result text
  , @V7 text
  , @V8 text
  , @V9 text
  , @V10 text
  , @V11 text
  , @V12 text
  , @V13 text
  , @Remarks text
  , @AccessionNum text
  , @SampleSubmitted datetime
  , @LRATime datetime
  , @V18 text
  , @RowNum text
  , @ExamCode text
  , @RowRemarks text
  , @ShortMethod text
  , @ShortFinished datetime
  , @V24 text = null
  , @PanelMethod text = null
  , @PanelFinished datetime = null
as
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, EntryMode, Remarks,
                               AccessionNum, Method)
values (@RequestNum, @LRATime, @SampleSubmitted, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'),
        case when @PanelFinished is null then @ShortFinished else @PanelFinished end, 0, ifnull(@Remarks, ''),
        ifnull(@AccessionNum, ''),
        ifnull(case when @PanelFinished is null then @ShortMethod else @PanelMethod end, ''))
on conflict (RequestNum) do update
   set lratime = excluded.lratime, samplesubmitted = excluded.samplesubmitted,
       DateFinished = excluded.DateFinished, Remarks = excluded.Remarks,
       AccessionNum = excluded.AccessionNum, Method = excluded.Method;
insert into tbLabResultSpecific (RequestNum, ExamCode, Position, GridNum, ItemText, Result, ResultDate)
select @RequestNum, ifnull(@ExamCode, ''), cast(@RowNum as integer), cast(@V24 as integer), ifnull(@V18, ''),
       ifnull(@Result, ''), strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')
 where ifnull(@V24, '') <> ''
on conflict (RequestNum, ExamCode, Position) do update
   set GridNum = excluded.GridNum, ItemText = excluded.ItemText, Result = excluded.Result,
       ResultDate = excluded.ResultDate;
insert into tbLabResultIndividual (RequestNum, ExamCode, RowNum, Result, Unit, RowRemarks, LowLimit, HighLimit,
                                   NumericResult, ResultDate)
select @RequestNum, ifnull(@ExamCode, ''),
        case when @PanelFinished is null then cast(@RowNum as integer)
             else (select count(*) + 1 from tbLabResultIndividual i
                    where i.RequestNum = @RequestNum and i.ExamCode <> ifnull(@ExamCode, '')) end,
        ifnull(@Result, ''), ifnull(@Unit, ''),
        case when @PanelFinished is null then ifnull(@RowRemarks, '') else '' end,
        ifnull(@LowLimit, ''), ifnull(@HighLimit, ''), ifnull(@NumericResult, ''),
        strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')
 where ifnull(@V24, '') = ''
on conflict (RequestNum, ExamCode) do update
   set RowNum = case when @PanelFinished is null then excluded.RowNum else tbLabResultIndividual.RowNum end,
       Result = excluded.Result, Unit = excluded.Unit, RowRemarks = excluded.RowRemarks,
       LowLimit = excluded.LowLimit, HighLimit = excluded.HighLimit, NumericResult = excluded.NumericResult,
       ResultDate = excluded.ResultDate;
