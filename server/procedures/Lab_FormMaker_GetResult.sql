-- The saved result's common header of a request.
create procedure Lab_FormMaker_GetResult
    @RequestNum text
returns (lratime datetime, samplesubmitted datetime, ResultDate datetime, EntryMode integer,
         Remarks text, AccessionNum text, Method text, DateFinished datetime, InstrumentID text)
as
select h.lratime, h.samplesubmitted, h.ResultDate, h.EntryMode, h.Remarks, h.AccessionNum,
       h.Method, h.DateFinished, h.InstrumentID
  from tbLabResultHeader h
 where h.RequestNum = @RequestNum;
