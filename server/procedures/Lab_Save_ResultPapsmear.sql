-- Saves a conventional Pap smear (frmPap_Smear) where Lab_Get_ResultPapsmear reads it back. The
-- call has no new-or-update mode: a request keeps one row, written by its first save and replaced
-- by every later one. The report's date is the moment of the save.
create procedure Lab_Save_ResultPapsmear
    @RequestNum text
  , @CytologyNum text
  , @Pregnant bit
  , @Gravida text
  , @Para text
  , @LMP text
  , @ClinicalComments text
  , @Smear bit
  , @SmearRemarks text
  , @Benign text
  , @Inflammation text
  , @Organism text
  , @Category text
  , @Epithelial bit
  , @Squamous text
  , @Glandular text
  , @MI text
  , @Hormonal bit
  , @Remarks text
  , @ReaderID text
  , @Received datetime
  , @Released datetime
  , @PhysicianID text
  , @Physician text
  , @ResidentID text
as
insert into tbLabResultPap_Smear (RequestNum, CytologyNum, Pregnant, Gravida, Para, LMP, ClinicalComments, Smear,
                                  SmearRemarks, Benign, Inflammation, Organism, Category, Epithelial, Squamous,
                                  Glandular, MI, Hormonal, Remarks, ReaderID, samplesubmitted, lratime, PhysicianID,
                                  Physician, ResidentID, ResultDate)
values (@RequestNum, @CytologyNum, ifnull(@Pregnant, 0), @Gravida, @Para, @LMP, @ClinicalComments, ifnull(@Smear, 0),
        @SmearRemarks, @Benign, @Inflammation, @Organism, @Category, ifnull(@Epithelial, 0), @Squamous, @Glandular,
        @MI, ifnull(@Hormonal, 0), @Remarks, @ReaderID, @Received, @Released, @PhysicianID, @Physician, @ResidentID,
        strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'))
on conflict (RequestNum) do update
   set CytologyNum = excluded.CytologyNum,
       Pregnant = excluded.Pregnant,
       Gravida = excluded.Gravida,
       Para = excluded.Para,
       LMP = excluded.LMP,
       ClinicalComments = excluded.ClinicalComments,
       Smear = excluded.Smear,
       SmearRemarks = excluded.SmearRemarks,
       Benign = excluded.Benign,
       Inflammation = excluded.Inflammation,
       Organism = excluded.Organism,
       Category = excluded.Category,
       Epithelial = excluded.Epithelial,
       Squamous = excluded.Squamous,
       Glandular = excluded.Glandular,
       MI = excluded.MI,
       Hormonal = excluded.Hormonal,
       Remarks = excluded.Remarks,
       ReaderID = excluded.ReaderID,
       samplesubmitted = excluded.samplesubmitted,
       lratime = excluded.lratime,
       PhysicianID = excluded.PhysicianID,
       Physician = excluded.Physician,
       ResidentID = excluded.ResidentID,
       ResultDate = excluded.ResultDate;
