-- Saves a surgical pathology report (frmHistopath) where Lab_GetResultFromTable reads it back.
-- The first save (mode 0) writes the row, a later one (mode 1) replaces its values; either way a
-- request keeps one row.
create procedure Lab_Save_Histopath
    @Mode integer
  , @RequestNum text
  , @HistopathNum text
  , @Specimen text
  , @HistopathologicDiagnosis text
  , @GrossDescription text
  , @ClinicalHistory text
  , @Notes text
  , @ResultDate datetime
  , @ReaderID text
  , @PhysicianID text
  , @Physician text
  , @RequestDate text
  , @Received datetime
  , @LRATime datetime
  , @ResidentID text
as
insert into tbLabResultHistopath (RequestNum, HistopathNum, Specimen, clinicaldiagnosis, GrossDescription, Diagnosis,
                                  Comments, ResultDate, ReaderID, PhysicianID, Physician, strRequestDate,
                                  samplesubmitted, lratime, ResidentID)
values (@RequestNum, @HistopathNum, @Specimen, @HistopathologicDiagnosis, @GrossDescription, @ClinicalHistory, @Notes,
        @ResultDate, @ReaderID, @PhysicianID, @Physician, @RequestDate, @Received, @LRATime, @ResidentID)
on conflict (RequestNum) do update
   set HistopathNum = excluded.HistopathNum,
       Specimen = excluded.Specimen,
       clinicaldiagnosis = excluded.clinicaldiagnosis,
       GrossDescription = excluded.GrossDescription,
       Diagnosis = excluded.Diagnosis,
       Comments = excluded.Comments,
       ResultDate = excluded.ResultDate,
       ReaderID = excluded.ReaderID,
       PhysicianID = excluded.PhysicianID,
       Physician = excluded.Physician,
       strRequestDate = excluded.strRequestDate,
       samplesubmitted = excluded.samplesubmitted,
       lratime = excluded.lratime,
       ResidentID = excluded.ResidentID;
