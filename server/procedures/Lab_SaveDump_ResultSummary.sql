-- Adds one line to a request's result summary.
create procedure Lab_SaveDump_ResultSummary
    @RequestNum text
  , @Summary text
as
insert into tbLabResultSummary (RequestNum, Summary) values (@RequestNum, @Summary);
