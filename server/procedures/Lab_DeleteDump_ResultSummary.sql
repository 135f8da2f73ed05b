-- Removes a request's result summary before a save writes it anew.
create procedure Lab_DeleteDump_ResultSummary
    @RequestNum text
as
delete from tbLabResultSummary where RequestNum = @RequestNum;
