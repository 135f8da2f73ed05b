-- Saves a request's arterial blood gas, replacing the one saved before: the common header (the
-- release in the LRA place and as the finish, the report date, and its time sent as "hh:mm:ss AM/PM")
-- and the findings at sampling, the blood-gas values, their normal values, the remarks and the
-- signatory doctor in the numbered columns the window reads back (boxes 0 to 18 in Result1 to
-- Result19, the remarks in Result20, boxes 19 to 22 in Result21 to Result24).
create procedure Lab_Save_ABG
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @Released datetime
  , @AccessionNum text
  , @BP text
  , @HR text
  , @PR text
  , @Weight text
  , @Temp text
  , @FIO2 text
  , @O2Flow text
  , @Site text
  , @PH text
  , @PCO2 text
  , @PO2 text
  , @HCO2 text
  , @BE text
  , @O2Sat text
  , @O2CT text
  , @NormalPH text
  , @NormalPCO2 text
  , @NormalPO2 text
  , @NormalHCO2 text
  , @NormalBE text
  , @NormalO2Sat text
  , @NormalO2CT text
  , @Doctor text
  , @Remarks text
  , @ReportDate datetime
  , @ReportTime text
as
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks,
                               AccessionNum)
values (@RequestNum, @Released, @Received,
        date(@ReportDate) || printf(' %02d:%s', cast(substr(@ReportTime, 1, 2) as integer) % 12
                                    + case when upper(substr(@ReportTime, 10, 2)) = 'PM' then 12 else 0 end,
                                    substr(@ReportTime, 4, 5)),
        @Released, @Remarks, @AccessionNum)
on conflict (RequestNum) do update
   set lratime = excluded.lratime, samplesubmitted = excluded.samplesubmitted,
       ResultDate = excluded.ResultDate, DateFinished = excluded.DateFinished, Remarks = excluded.Remarks,
       AccessionNum = excluded.AccessionNum;
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6,
                               Result7, Result8, Result9, Result10, Result11, Result12, Result13,
                               Result14, Result15, Result16, Result17, Result18, Result19, Result20,
                               Result21, Result22, Result23, Result24)
values (@RequestNum, @BP, @HR, @PR, @Weight, @Temp, @FIO2, @O2Flow, @Site, @PH, @PCO2, @PO2, @HCO2, @BE,
        @O2Sat, @O2CT, @NormalPH, @NormalPCO2, @NormalPO2, @NormalHCO2, @Remarks, @NormalBE,
        @NormalO2Sat, @NormalO2CT, @Doctor)
on conflict (RequestNum) do update
   set Result1 = excluded.Result1, Result2 = excluded.Result2, Result3 = excluded.Result3,
       Result4 = excluded.Result4, Result5 = excluded.Result5, Result6 = excluded.Result6,
       Result7 = excluded.Result7, Result8 = excluded.Result8, Result9 = excluded.Result9,
       Result10 = excluded.Result10, Result11 = excluded.Result11, Result12 = excluded.Result12,
       Result13 = excluded.Result13, Result14 = excluded.Result14, Result15 = excluded.Result15,
       Result16 = excluded.Result16, Result17 = excluded.Result17, Result18 = excluded.Result18,
       Result19 = excluded.Result19, Result20 = excluded.Result20, Result21 = excluded.Result21,
       Result22 = excluded.Result22, Result23 = excluded.Result23, Result24 = excluded.Result24;
