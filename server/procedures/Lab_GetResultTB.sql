-- A request's saved TB work-up; no row when none was saved.
create procedure Lab_GetResultTB
    @RequestNum text
returns (PreReport text, Specimen text, AFBSmear text, Conventional text, MGIT text, Days text,
         Hours text, Identification text, Others text, Streptomycin text, Isoniazid text,
         Rifampicin text, Etambutol text, Pyrazinamide text)
as
select PreReport, Specimen, AFBSmear, Conventional, MGIT, Days, Hours, Identification, Others,
       Streptomycin, Isoniazid, Rifampicin, Etambutol, Pyrazinamide
  from tbLabResultTB
 where RequestNum = @RequestNum;
