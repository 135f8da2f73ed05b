-- Saves a request's ANA panel, replacing the one saved before.
create procedure LAB_Save_ANAPanel
    @RequestNum text
  , @NSubstrate text
  , @NResult text
  , @NPattern text
  , @NTiter text
  , @DSubstrate text
  , @DResult text
  , @DTiter text
  , @Sci70Result text
  , @JO1Result text
  , @SSAResult text
  , @SSBResult text
  , @SmResult text
  , @RNPResult text
  , @Others text
  , @LEPrep text
as
insert into tbLabResultANAPanel (RequestNum, NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult,
        DTiter, Sci70Result, JO1Result, SSAResult, SSBResult, SmResult, RNPResult, Others, LEPrep)
values (@RequestNum, @NSubstrate, @NResult, @NPattern, @NTiter, @DSubstrate, @DResult, @DTiter,
        @Sci70Result, @JO1Result, @SSAResult, @SSBResult, @SmResult, @RNPResult, @Others, @LEPrep)
on conflict (RequestNum) do update
   set NSubstrate = excluded.NSubstrate,
       NResult = excluded.NResult,
       NPattern = excluded.NPattern,
       NTiter = excluded.NTiter,
       DSubstrate = excluded.DSubstrate,
       DResult = excluded.DResult,
       DTiter = excluded.DTiter,
       Sci70Result = excluded.Sci70Result,
       JO1Result = excluded.JO1Result,
       SSAResult = excluded.SSAResult,
       SSBResult = excluded.SSBResult,
       SmResult = excluded.SmResult,
       RNPResult = excluded.RNPResult,
       Others = excluded.Others,
       LEPrep = excluded.LEPrep;
