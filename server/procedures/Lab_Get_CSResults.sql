-- A request's saved culture and sensitivity header (frmCS); no row when none was saved.
create procedure Lab_Get_CSResults
    @RequestNum text
returns (ResultDate datetime, InoculationDate datetime, Organism text, Specimen text, ColonyCount text,
         Additional text, AccessionNum text, samplesubmitted datetime, lratime datetime, Microscopy text,
         Org1 text, Org2 text, Org3 text, Org4 text, DateFinished datetime, Org1Comments text,
         Org2Comments text, Org3Comments text, Org4Comments text, PusCells text, EpithCells text,
         GSReading text, KOHReading text)
as
select ResultDate, InoculationDate, Organism, Specimen, ColonyCount, Additional, AccessionNum, samplesubmitted,
       lratime, Microscopy, Org1, Org2, Org3, Org4, DateFinished, Org1Comments, Org2Comments, Org3Comments,
       Org4Comments, PusCells, EpithCells, GSReading, KOHReading
  from tbLabResultCS
 where RequestNum = @RequestNum;
