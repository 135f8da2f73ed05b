-- Saves a urinalysis (frmUrinalysis) where its window reads it back: the 21 findings as Result1
-- to Result21, the remarks as Result22 (and the header's Remarks), the release as Result24 (and
-- the header's DateFinished), the eleven hpf counts as Result33 to Result43 and the ten reference
-- ranges shown as Result44 to Result53; the method, the sample number and the received and LRA
-- times in the common header. The two unused texts are stored nowhere. The row is replaced.
create procedure Lab_Save_Urinalysis
    @RequestNum text
  , @Received datetime
  , @LRA datetime
  , @AccessionNum text
  , @Finding0 text
  , @Finding1 text
  , @Finding2 text
  , @Finding3 text
  , @Finding4 text
  , @Finding5 text
  , @Finding6 text
  , @Finding7 text
  , @Finding8 text
  , @Finding9 text
  , @Finding10 text
  , @Finding11 text
  , @Finding12 text
  , @Finding13 text
  , @Finding14 text
  , @Finding15 text
  , @Finding16 text
  , @Finding17 text
  , @Finding18 text
  , @Finding19 text
  , @Finding20 text
  , @Remarks text
  , @Method text
  , @Released datetime
  , @Hpf0 text
  , @Hpf1 text
  , @Hpf2 text
  , @Hpf3 text
  , @Hpf4 text
  , @Hpf5 text
  , @Hpf6 text
  , @Hpf7 text
  , @Hpf8 text
  , @Hpf9 text
  , @Hpf10 text
  , @Unused1 text
  , @Range0 text
  , @Range1 text
  , @Range2 text
  , @Range3 text
  , @Range4 text
  , @Range5 text
  , @Range6 text
  , @Range7 text
  , @Range8 text
  , @Range9 text
  , @Unused2 text
as
insert into vwLabResultHcodes (RequestNum, samplesubmitted, lratime, AccessionNum, DateFinished, Method, Remarks, Result1,
                               Result2, Result3, Result4, Result5, Result6, Result7, Result8, Result9, Result10, Result11,
                               Result12, Result13, Result14, Result15, Result16, Result17, Result18, Result19, Result20,
                               Result21, Result22, Result24, Result33, Result34, Result35, Result36, Result37, Result38,
                               Result39, Result40, Result41, Result42, Result43, Result44, Result45, Result46, Result47,
                               Result48, Result49, Result50, Result51, Result52, Result53)
values (@RequestNum, @Received, @LRA, @AccessionNum, @Released, @Method, @Remarks, @Finding0,
        @Finding1, @Finding2, @Finding3, @Finding4, @Finding5, @Finding6, @Finding7, @Finding8,
        @Finding9, @Finding10, @Finding11, @Finding12, @Finding13, @Finding14, @Finding15, @Finding16,
        @Finding17, @Finding18, @Finding19, @Finding20, @Remarks, @Released, @Hpf0, @Hpf1, @Hpf2,
        @Hpf3, @Hpf4, @Hpf5, @Hpf6, @Hpf7, @Hpf8, @Hpf9, @Hpf10, @Range0, @Range1, @Range2, @Range3,
        @Range4, @Range5, @Range6, @Range7, @Range8, @Range9);
