-- Saves a request's TB work-up whole, replacing the one saved before.
create procedure LAB_Save_ResultTB
    @RequestNum text
  , @Specimen text
  , @AFBSmear text
  , @Conventional text
  , @MGIT text
  , @Days text
  , @Hours text
  , @Identification text
  , @Streptomycin text
  , @Isoniazid text
  , @Rifampicin text
  , @Etambutol text
  , @Pyrazinamide text
  , @Others text
  , @PreReport text
as
insert or replace into tbLabResultTB (RequestNum, Specimen, AFBSmear, Conventional, MGIT, Days, Hours,
        Identification, Streptomycin, Isoniazid, Rifampicin, Etambutol, Pyrazinamide, Others, PreReport)
values (@RequestNum, @Specimen, @AFBSmear, @Conventional, @MGIT, @Days, @Hours, @Identification,
        @Streptomycin, @Isoniazid, @Rifampicin, @Etambutol, @Pyrazinamide, @Others, @PreReport);
