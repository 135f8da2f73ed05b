-- A request's saved fixed-field result, with the layout it was entered in (FormType).
create procedure Lab_GetResultNormalRange
    @RequestNum text
returns (Patient text, Control text, Activity text, INR text, Report text, Direct text, Indirect text,
        Bleeding text, Clotting text, FormType text, TUptake text, T3 text, T4 text, FTI text, PBI text,
        TSH text, FT4 text, LH text, FSH text, Prolactin text, TotalPSA text, FreePSA text)
as
select Patient, Control, Activity, INR, Report, Direct, Indirect, Bleeding, Clotting, FormType, TUptake,
        T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin, TotalPSA, FreePSA
  from tbLabResultNormalRange
 where RequestNum = @RequestNum;
