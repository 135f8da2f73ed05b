-- Saves an antiphospholipid panel (frmAPAS) where its window reads it back: the sample number,
-- dates, method and remarks in the common header, the nine values as Result6 to Result14 and the
-- remarks as Result20. The mode is the window's; the row is replaced whichever it is.
create procedure Lab_Save_APAS
    @Mode integer
  , @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @APTTControl text
  , @APTTPatient text
  , @APTTMixing text
  , @KCT text
  , @DRVVTControl text
  , @DRVVTPatient text
  , @DRVVTRatio text
  , @ACLIgG text
  , @ACLIgM text
  , @Remarks text
  , @Method text
  , @Released datetime
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method,
                               Remarks, Result6, Result7, Result8, Result9, Result10, Result11, Result12,
                               Result13, Result14, Result20)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method, @Remarks, @APTTControl,
        @APTTPatient, @APTTMixing, @KCT, @DRVVTControl, @DRVVTPatient, @DRVVTRatio, @ACLIgG, @ACLIgM,
        @Remarks);
