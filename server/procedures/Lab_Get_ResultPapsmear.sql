-- A request's saved conventional Pap smear (frmPap_Smear); no row when none was saved.
create procedure Lab_Get_ResultPapsmear
    @RequestNum text
returns (CytologyNum text, Gravida text, Para text, Pregnant bit, LMP text, ClinicalComments text, Smear bit,
         SmearRemarks text, ResultDate datetime, samplesubmitted datetime, lratime datetime, MI text, Remarks text,
         Epithelial bit, Hormonal bit, Benign text, Inflammation text, Organism text, Category text, Squamous text,
         Glandular text)
as
select CytologyNum, Gravida, Para, Pregnant, LMP, ClinicalComments, Smear, SmearRemarks, ResultDate, samplesubmitted,
       lratime, MI, Remarks, Epithelial, Hormonal, Benign, Inflammation, Organism, Category, Squamous, Glandular
  from tbLabResultPap_Smear
 where RequestNum = @RequestNum;
