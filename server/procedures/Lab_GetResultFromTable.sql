-- A request's saved free-text report of the kind asked for ("H": surgical pathology). No row when
-- nothing was saved, or for another kind.
create procedure Lab_GetResultFromTable
    @RequestNum text
  , @Kind text
returns (RequestNum text, HistopathNum text, Specimen text, clinicaldiagnosis text, GrossDescription text,
         Diagnosis text, Comments text, ResultDate datetime, ReaderID text, PhysicianID text, Physician text,
         strRequestDate text, samplesubmitted datetime, lratime datetime, ResidentID text)
as
select RequestNum, HistopathNum, Specimen, clinicaldiagnosis, GrossDescription, Diagnosis, Comments, ResultDate,
       ReaderID, PhysicianID, Physician, strRequestDate, samplesubmitted, lratime, ResidentID
  from tbLabResultHistopath
 where RequestNum = @RequestNum
   and @Kind = 'H';
