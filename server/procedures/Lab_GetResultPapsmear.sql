-- A request's saved Pap smear in the Bethesda format. No row when nothing was saved.
create procedure Lab_GetResultPapsmear
    @RequestNum text
returns (RequestNum text, CytologyNum text, Specimen text, SpAdequacy text, ResultDate datetime, Remarks text,
         samplesubmitted datetime, lratime datetime, ReaderID text, PhysicianID text, Physician text,
         ResidentID text)
as
select RequestNum, CytologyNum, Specimen, SpAdequacy, ResultDate, Remarks, samplesubmitted, lratime, ReaderID,
       PhysicianID, Physician, ResidentID
  from tbLabResultPapsmear
 where RequestNum = @RequestNum;
