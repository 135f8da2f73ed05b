-- A request's result kept as numbered texts: the request number, Result1 to Result53 at ordinals 1
-- to 53, then the common header. No row when nothing was saved for the request.
create procedure Lab_GetResultHcodes
    @RequestNum text
returns (RequestNum text,
         Result1 text, Result2 text, Result3 text, Result4 text, Result5 text, Result6 text,
         Result7 text, Result8 text, Result9 text, Result10 text, Result11 text, Result12 text,
         Result13 text, Result14 text, Result15 text, Result16 text, Result17 text, Result18 text,
         Result19 text, Result20 text, Result21 text, Result22 text, Result23 text, Result24 text,
         Result25 text, Result26 text, Result27 text, Result28 text, Result29 text, Result30 text,
         Result31 text, Result32 text, Result33 text, Result34 text, Result35 text, Result36 text,
         Result37 text, Result38 text, Result39 text, Result40 text, Result41 text, Result42 text,
         Result43 text, Result44 text, Result45 text, Result46 text, Result47 text, Result48 text,
         Result49 text, Result50 text, Result51 text, Result52 text, Result53 text,
         AccessionNum text, samplesubmitted datetime, lratime datetime, ResultDate datetime,
         DateFinished datetime, Method text, Remarks text)
as
select *
  from vwLabResultHcodes
 where RequestNum = @RequestNum;
