-- Saves a Pap smear in the Bethesda format (frmPapsmear) where Lab_GetResultPapsmear reads it
-- back: the checklist and the specimen texts as the window joined them. The fourth and the
-- seventh to ninth values are always empty and are not kept. A request keeps one row whatever
-- the mode.
create procedure Lab_Save_Papsmear
    @Mode integer
  , @RequestNum text
  , @CytologyNum text
  , @Empty4 text
  , @Checklist text
  , @SpecimenTexts text
  , @Empty7 text
  , @Empty8 text
  , @Empty9 text
  , @ResultDate datetime
  , @Remarks text
  , @Received datetime
  , @Released datetime
  , @ReaderID text
  , @PhysicianID text
  , @Physician text
  , @ResidentID text
as
insert into tbLabResultPapsmear (RequestNum, CytologyNum, Specimen, SpAdequacy, ResultDate, Remarks, samplesubmitted,
                                 lratime, ReaderID, PhysicianID, Physician, ResidentID)
values (@RequestNum, @CytologyNum, @Checklist, @SpecimenTexts, @ResultDate, @Remarks, @Received, @Released, @ReaderID,
        @PhysicianID, @Physician, @ResidentID)
on conflict (RequestNum) do update
   set CytologyNum = excluded.CytologyNum,
       Specimen = excluded.Specimen,
       SpAdequacy = excluded.SpAdequacy,
       ResultDate = excluded.ResultDate,
       Remarks = excluded.Remarks,
       samplesubmitted = excluded.samplesubmitted,
       lratime = excluded.lratime,
       ReaderID = excluded.ReaderID,
       PhysicianID = excluded.PhysicianID,
       Physician = excluded.Physician,
       ResidentID = excluded.ResidentID;
