-- Saves an arterial blood gas (frmABG) where its window reads it back: the sample number, the
-- received time, the release (in the LRA place and as the finish) and the report date-time in the
-- common header, the findings and blood-gas values in Result1 to Result19, the comments in Result20
-- and the last normal values and the signatory doctor in Result21 to Result24. The report date
-- comes as a date, its time as "hh:mm:ss AM/PM" text. The row is replaced whichever the mode.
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
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, DateFinished, AccessionNum,
                               Remarks, ResultDate, Result1, Result2, Result3, Result4, Result5,
                               Result6, Result7, Result8, Result9, Result10, Result11, Result12,
                               Result13, Result14, Result15, Result16, Result17, Result18, Result19,
                               Result20, Result21, Result22, Result23, Result24)
values (@RequestNum, @Received, @Released, @Released, @AccessionNum, @Remarks,
        date(@ReportDate) || printf(' %02d:%s', cast(substr(@ReportTime, 1, 2) as integer) % 12
                                    + case when upper(substr(@ReportTime, 10, 2)) = 'PM' then 12 else 0 end,
                                    substr(@ReportTime, 4, 5)),
        @BP, @HR, @PR,
        @Weight, @Temp, @FIO2, @O2Flow, @Site, @PH, @PCO2, @PO2, @HCO2, @BE, @O2Sat, @O2CT, @NormalPH,
        @NormalPCO2, @NormalPO2, @NormalHCO2, @Remarks, @NormalBE, @NormalO2Sat, @NormalO2CT, @Doctor);
