-- Saves a request's fixed-field result, replacing the one saved before: the layout (FormType)
-- and every value, the empty text for the fields the layout does not have.
create procedure LAB_Save_ResultNormalRange
    @RequestNum text
  , @Patient text
  , @Control text
  , @Activity text
  , @INR text
  , @Report text
  , @Direct text
  , @Indirect text
  , @Bleeding text
  , @Clotting text
  , @FormType text
  , @TUptake text
  , @T3 text
  , @T4 text
  , @FTI text
  , @PBI text
  , @TSH text
  , @FT4 text
  , @LH text
  , @FSH text
  , @Prolactin text
  , @TotalPSA text
  , @FreePSA text
as
insert into tbLabResultNormalRange (RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect,
        Bleeding, Clotting, FormType, TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin, TotalPSA,
        FreePSA)
values (@RequestNum, @Patient, @Control, @Activity, @INR, @Report, @Direct, @Indirect, @Bleeding,
        @Clotting, @FormType, @TUptake, @T3, @T4, @FTI, @PBI, @TSH, @FT4, @LH, @FSH, @Prolactin,
        @TotalPSA, @FreePSA)
on conflict (RequestNum) do update
   set Patient = excluded.Patient,
       Control = excluded.Control,
       Activity = excluded.Activity,
       INR = excluded.INR,
       Report = excluded.Report,
       Direct = excluded.Direct,
       Indirect = excluded.Indirect,
       Bleeding = excluded.Bleeding,
       Clotting = excluded.Clotting,
       FormType = excluded.FormType,
       TUptake = excluded.TUptake,
       T3 = excluded.T3,
       T4 = excluded.T4,
       FTI = excluded.FTI,
       PBI = excluded.PBI,
       TSH = excluded.TSH,
       FT4 = excluded.FT4,
       LH = excluded.LH,
       FSH = excluded.FSH,
       Prolactin = excluded.Prolactin,
       TotalPSA = excluded.TotalPSA,
       FreePSA = excluded.FreePSA;
