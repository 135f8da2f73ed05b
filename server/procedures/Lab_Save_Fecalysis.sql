-- Saves a fecalysis (frmFecalysis) where its window reads it back: the findings of the first tab
-- as Result1 to Result13, the parasites-or-ova result as Result18, the two other findings as
-- Result19 and Result21, the remarks as Result20 (and the header's Remarks), the amoeba findings
-- as Result22 to Result25, and the report date and time as Result35 and Result36 (and together as
-- the header's ResultDate); the sample number and the received and released times in the common
-- header. The mode is the window's (0 for a request just logged); the row is replaced whichever it
-- is, and the four unused texts are stored nowhere.
create procedure Lab_Save_Fecalysis
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @Released datetime
  , @AccessionNum text
  , @Finding0 text
  , @Finding1 text
  , @Finding2 text
  , @Finding3 text
  , @Finding4 text
  , @Finding5 text
  , @Finding6 text
  , @Finding7 text
  , @Finding8 text
  , @Finding9 text
  , @Finding10 text
  , @Finding11 text
  , @Finding12 text
  , @Unused19 text
  , @Unused20 text
  , @ReportDate text
  , @ReportTime text
  , @Result text
  , @Comments text
  , @ChemicalOthers text
  , @MicroscopicOthers text
  , @Unused27 text
  , @Reported datetime
  , @Amoeba0 text
  , @Amoeba1 text
  , @Amoeba2 text
  , @Amoeba3 text
  , @Unused33 text
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, ResultDate, Remarks, Result1, Result2,
                               Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11, Result12,
                               Result13, Result18, Result19, Result20, Result21, Result22, Result23, Result24, Result25,
                               Result35, Result36)
values (@RequestNum, @Received, @Released, @AccessionNum, @Reported, @Comments, @Finding0, @Finding1,
        @Finding2, @Finding3, @Finding4, @Finding5, @Finding6, @Finding7, @Finding8, @Finding9,
        @Finding10, @Finding11, @Finding12, @Result, @ChemicalOthers, @Comments, @MicroscopicOthers,
        @Amoeba0, @Amoeba1, @Amoeba2, @Amoeba3, @ReportDate, @ReportTime);
