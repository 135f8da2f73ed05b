-- Saves a request's Gram stain, replacing the one saved before: the fifteen texts in the
-- window's box order.
create procedure LAB_Save_GramStain
    @RequestNum text
  , @Specimen text
  , @Result text
  , @Pus1 text
  , @Pus2 text
  , @Epithelial1 text
  , @Epithelial2 text
  , @Organism text
  , @Seen text
  , @AFB text
  , @Smear text
  , @KOH text
  , @Remarks text
  , @Result2 text
  , @Result3 text
  , @Result4 text
as
insert or replace into tbLabResultGramStain (RequestNum, Specimen, Result, Pus1, Pus2, Epithelial1,
        Epithelial2, Organism, Seen, AFB, Smear, KOH, Remarks, Result2, Result3, Result4)
values (@RequestNum, @Specimen, @Result, @Pus1, @Pus2, @Epithelial1, @Epithelial2, @Organism, @Seen,
        @AFB, @Smear, @KOH, @Remarks, @Result2, @Result3, @Result4);
