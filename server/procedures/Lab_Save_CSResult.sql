-- Saves a culture and sensitivity header (frmCS) where Lab_Get_CSResults reads it back, and logs
-- who saved it when. The first save (mode "0") writes the row, a later one ("1") replaces its values;
-- either way a request keeps one row.
create procedure Lab_Save_CSResult
    @Mode text
  , @RequestNum text
  , @ResultDate datetime
  , @Specimen text
  , @Organism text
  , @ColonyCount text
  , @InoculationDate datetime
  , @FinalResult text
  , @Remarks text
  , @Additional text
  , @AccessionNum text
  , @samplesubmitted datetime
  , @lratime datetime
  , @Microscopy text
  , @Org1 text
  , @Org2 text
  , @Org3 text
  , @Org4 text
  , @Method text
  , @DateFinished datetime
  , @Org1Comments text
  , @Org2Comments text
  , @Org3Comments text
  , @Org4Comments text
  , @PusCells text
  , @EpithCells text
  , @GSReading text
  , @KOHReading text
  , @UserID text
as
insert or replace into tbLabResultCS (RequestNum, ResultDate, Specimen, Organism, ColonyCount, InoculationDate,
                                      FinalResult, Remarks, Additional, AccessionNum, samplesubmitted, lratime,
                                      Microscopy, Org1, Org2, Org3, Org4, Method, DateFinished, Org1Comments,
                                      Org2Comments, Org3Comments, Org4Comments, PusCells, EpithCells, GSReading,
                                      KOHReading, UserID)
values (@RequestNum, @ResultDate, @Specimen, @Organism, @ColonyCount, @InoculationDate, @FinalResult, @Remarks,
        @Additional, @AccessionNum, @samplesubmitted, @lratime, @Microscopy, @Org1, @Org2, @Org3, @Org4, @Method,
        @DateFinished, @Org1Comments, @Org2Comments, @Org3Comments, @Org4Comments, @PusCells, @EpithCells,
        @GSReading, @KOHReading, @UserID);
insert into tbLabResultCSLogs (RequestNum, EmployeeCode, LogDate)
values (@RequestNum, @UserID, datetime('now', 'localtime'));
