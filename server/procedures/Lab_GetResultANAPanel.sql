-- A request's saved ANA panel.
create procedure Lab_GetResultANAPanel
    @RequestNum text
returns (NSubstrate text, NResult text, NPattern text, NTiter text, DSubstrate text, DResult text,
        DTiter text, Sci70Result text, JO1Result text, SSAResult text, SSBResult text, SmResult text,
        RNPResult text, Others text, LEPrep text)
as
select NSubstrate, NResult, NPattern, NTiter, DSubstrate, DResult, DTiter, Sci70Result, JO1Result,
        SSAResult, SSBResult, SmResult, RNPResult, Others, LEPrep
  from tbLabResultANAPanel
 where RequestNum = @RequestNum;
