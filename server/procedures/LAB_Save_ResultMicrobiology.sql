-- One row of a bacteriology result: an antibiotic row of a panel (its key and S, I and R marks)
-- with the whole report, which every row of one save repeats. The window deletes the request's
-- rows before it writes them anew.
create procedure LAB_Save_ResultMicrobiology
    @RequestNum text
  , @AntibioticKey text
  , @Culture text
  , @Isolate text
  , @ResultS text
  , @ResultI text
  , @ResultR text
  , @FormType text
  , @PreSpecimen text
  , @PreTest text
  , @PreSite text
  , @PreOther1 text
  , @PreOther2 text
  , @PreReport text
  , @FinalSpecimen text
  , @FinalTest text
  , @FinalSite text
  , @FinalOther1 text
  , @FinalOther2 text
  , @FinalReport text
  , @Others text
as
insert into tbLABResultMicrobiology (RequestNum, AntibioticKey, Culture, Isolate, ResultS, ResultI, ResultR, FormType,
        PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen, FinalTest, FinalSite,
        FinalOther1, FinalOther2, FinalReport, Others)
values (@RequestNum, ifnull(@AntibioticKey, ''), @Culture, @Isolate, @ResultS, @ResultI, @ResultR, @FormType,
        @PreSpecimen, @PreTest, @PreSite, @PreOther1, @PreOther2, @PreReport, @FinalSpecimen, @FinalTest,
        @FinalSite, @FinalOther1, @FinalOther2, @FinalReport, @Others);
-- The common header of the result: the sample number and the submitted and finished moments as
-- the request's logbook row received them (the finished moment is its second date), the time of
-- the first save as the result date. A header already there keeps its values.
insert into tbLabResultHeader (RequestNum, AccessionNum, samplesubmitted, DateFinished, ResultDate)
select b.RequestNum, b.AccessionNum, b.SampleSubmitted, b.LRADate, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')
  from tbLabLogbook b
 where b.RequestNum = @RequestNum
on conflict (RequestNum) do nothing;
