-- A request's saved Gram stain; no row when none was saved.
create procedure Lab_GetResultGramStain
    @RequestNum text
returns (Specimen text, Result text, Pus1 text, Pus2 text, Epithelial1 text, Epithelial2 text,
         Organism text, Seen text, AFB text, Smear text, KOH text, Remarks text, Result2 text,
         Result3 text, Result4 text)
as
select Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen, AFB, Smear, KOH,
       Remarks, Result2, Result3, Result4
  from tbLabResultGramStain
 where RequestNum = @RequestNum;
