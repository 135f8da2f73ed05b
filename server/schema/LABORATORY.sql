-- LABORATORY: the laboratory's own tables (the main database of every connection).
-- Every text column uses the server's collation, so keys compare case-insensitively with
-- trailing blanks ignored, and the indexes follow the same order.

-- Laboratory sections (haematology, chemistry, ...).
create table tbLabSection (
    SectionID  text collate SQLSERVER not null primary key,
    LabSection text collate SQLSERVER
);

-- The examinations: their two one-character format codes pick the result window.
create table tbLabExam (
    Code       text collate SQLSERVER not null primary key,
    ExamName   text collate SQLSERVER not null,
    SectionID  text collate SQLSERVER references tbLabSection (SectionID),
    FormType   text collate SQLSERVER not null default '',
    ValueType  text collate SQLSERVER not null default '',
    Method     text collate SQLSERVER not null default '',
    Specimen   text collate SQLSERVER not null default '',
    SpecimenID text collate SQLSERVER not null default '',
    SupExamID  text collate SQLSERVER,             -- the profile this examination belongs to
    WithReagent bit not null default 0
);
create index ixLabExamSection on tbLabExam (SectionID);
create index ixLabExamSupExam on tbLabExam (SupExamID);

-- The reagent an examination uses, where it is kept and how much one test takes.
create table tbLabExamReagent (
    ExamCode    text collate SQLSERVER not null references tbLabExam (Code),
    ReagentCode text collate SQLSERVER not null,
    LocationID  text collate SQLSERVER not null,
    Quantity    real not null default 1,
    primary key (ExamCode, ReagentCode)
);

-- A request: one examination of one patient, charged on one charge slip (RefNum).
-- The doctors are optional; their names are in BUILD_FILE.tbCoDoctor.
create table tbLabRequest (
    RequestNum    text collate SQLSERVER not null primary key,
    HospNum       text collate SQLSERVER not null,
    IdNum         text collate SQLSERVER not null default '',  -- the patient's admission or visit
    ExamCode      text collate SQLSERVER not null references tbLabExam (Code),
    RefNum        text collate SQLSERVER not null default '',  -- the charge slip
    RequestDate   datetime not null,
    PatientType   text collate SQLSERVER not null default 'O', -- I in-patient, O out-patient
    RoomID        text collate SQLSERVER not null default '',
    Class         text collate SQLSERVER not null default '',
    Ward          text collate SQLSERVER not null default '',
    ORNum         text collate SQLSERVER not null default '',
    PhysicianID   text collate SQLSERVER,
    ResidentID    text collate SQLSERVER,
    ReaderID      text collate SQLSERVER,
    PathologistID text collate SQLSERVER,
    Rush          bit not null default 0,
    Transplant    bit not null default 0,
    Dialysis      bit not null default 0
);
create index ixLabRequestHospNum on tbLabRequest (HospNum);
-- A charge slip's requests by examination: the reagent items of a slip join on both.
create index ixLabRequestRefNum on tbLabRequest (RefNum, ExamCode);
create index ixLabRequestExamCode on tbLabRequest (ExamCode);

-- The common header of a saved result.
create table tbLabResultHeader (
    RequestNum      text collate SQLSERVER not null primary key,
    lratime         datetime,
    samplesubmitted datetime,
    ResultDate      datetime,
    DateFinished    datetime,
    EntryMode       integer,
    Remarks         text collate SQLSERVER,
    AccessionNum    text collate SQLSERVER,
    Method          text collate SQLSERVER,
    InstrumentID    text collate SQLSERVER
);

-- Numeric result values, one row per result item of a request.
create table tbLabResultNValues (
    RequestNum text collate SQLSERVER not null,
    ItemId     text collate SQLSERVER not null,
    strResult  text collate SQLSERVER not null default '',
    Unit       text collate SQLSERVER not null default '',
    ResultDate datetime,
    VerifyDate datetime,
    primary key (RequestNum, ItemId)
);
create index ixLabResultNValuesItem on tbLabResultNValues (ItemId);

-- Results delivered by the haematology analyser, one row per parameter.
create table tblabinstrumentdlHemaresult (
    requestnum   text collate SQLSERVER not null,
    ItemID       text collate SQLSERVER not null,
    Result       text collate SQLSERVER not null default '',
    Unit         text collate SQLSERVER not null default '',
    InstrumentID text collate SQLSERVER not null default '',
    DateReceived datetime,
    primary key (requestnum, ItemID)
);

-- The laboratory logbook: one row per request once a result was first saved. It carries the
-- request's patient, examination and charge slip so readers need not go back to the request.
create table tbLabLogbook (
    RequestNum      text collate SQLSERVER not null primary key,
    HospNum         text collate SQLSERVER not null default '',
    IdNum           text collate SQLSERVER not null default '',
    LabExamId       text collate SQLSERVER not null default '',
    RefNum          text collate SQLSERVER not null default '',
    SectionID       text collate SQLSERVER not null default '',
    FormType        text collate SQLSERVER not null default '',
    ValueType       text collate SQLSERVER not null default '',
    EmployeeCode    text collate SQLSERVER not null default '',
    SampleSubmitted datetime,
    LRADate         datetime,
    AccessionNum    text collate SQLSERVER not null default '',
    ReaderID        text collate SQLSERVER,            -- the reading pathologist, surgical pathology
    Verified        bit not null default 0,
    VerifiedBy      text collate SQLSERVER,
    VerifyDate      datetime,
    LastEditBy      text collate SQLSERVER,
    LastEditDate    datetime
);
create index ixLabLogbookHospNum on tbLabLogbook (HospNum, LabExamId);
create index ixLabLogbookRefNum on tbLabLogbook (RefNum);

-- The text summary of a request's result, rewritten by each save of the windows that keep one
-- (one row per summary line, in the order written).
create table tbLabResultSummary (
    RequestNum text collate SQLSERVER not null,
    Summary    text collate SQLSERVER
);
create index ixLabResultSummary on tbLabResultSummary (RequestNum);

-- Sign-off dialog and pickers (frmMedTech, frmListMedTech, frmSearchPatho, frmSearchInstrument,
-- frmRemarksInput).

-- The laboratory's medical technologists.
create table tbLabMedTech (
    EmployeeID text collate SQLSERVER not null primary key,
    LastName   text collate SQLSERVER not null,
    FirstName  text collate SQLSERVER not null default '',
    MiddleName text collate SQLSERVER not null default '',
    License    text collate SQLSERVER not null default ''
);
create index ixLabMedTechName on tbLabMedTech (LastName, FirstName);

-- Who signed a request's result off: the verifying medical technologist, the performer, the
-- pathologist and the department.
create table tbLabSignOff (
    RequestNum    text collate SQLSERVER not null primary key,
    MedTechID     text collate SQLSERVER not null default '',
    PathologistID text collate SQLSERVER not null default '',
    PerformCode   text collate SQLSERVER not null default '',
    Department    text collate SQLSERVER not null default '',
    SignOffDate   datetime
);

-- Each section's head pathologist: the default pathologist of the section's requests.
create table tbLabSectionHead (
    SectionID text collate SQLSERVER not null primary key,
    DoctorID  text collate SQLSERVER not null
);

-- The laboratory's instruments. The pickers read the ID, the name and the reagent code as the
-- first, second and seventh columns: keep that order.
create table tbLabInstrumentName (
    InstrumentID   text collate SQLSERVER not null primary key,
    InstrumentName text collate SQLSERVER not null,
    Manufacturer   text collate SQLSERVER not null default '',
    Model          text collate SQLSERVER not null default '',
    SectionID      text collate SQLSERVER not null default '',
    SerialNum      text collate SQLSERVER not null default '',
    ReagentCode    text collate SQLSERVER not null default ''
);

-- Unit conversion set-up: an examination's operator says whether its forward conversion
-- multiplies by the factor ("*") or divides by it (anything else, the empty text included).
alter table tbLabExam add column Operator text collate SQLSERVER not null default '';

-- Numeric results with normal values (frmWithNormalValues): the laboratory's set-up, the saved
-- rows, the examinations' default normal values, an instrument's own normal values, normal values
-- by reagent and by age group, and the methods a section offers.

-- The laboratory's set-up: UseConventional "1" when results are entered in conventional units.
create table tbLabSetUp (
    UseConventional text collate SQLSERVER
);

-- A saved numeric row keeps, beside its SI result (strResult) and SI unit (Unit), its place in the
-- result grid, its normal values and limits in both unit systems, the conventional result and the
-- factor between the two, and its examination's format code.
alter table tbLabResultNValues add column RowNum integer not null default 0;
alter table tbLabResultNValues add column sNValues text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column sMin text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column sMax text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column CResult text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column cNValues text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column CUnit text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column CMin text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column CMax text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column Factor text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column FormType text collate SQLSERVER not null default '';
alter table tbLabResultNValues add column EmployeeCode text collate SQLSERVER not null default '';

-- An examination's default normal values: SI text, limits and unit, the same in conventional
-- units, and the factor between them.
create table tbLabExamNValues (
    Code    text collate SQLSERVER not null primary key references tbLabExam (Code),
    sNValue text collate SQLSERVER,
    sMin    text collate SQLSERVER,
    sMax    text collate SQLSERVER,
    sUnit   text collate SQLSERVER,
    CNValue text collate SQLSERVER,
    CMin    text collate SQLSERVER,
    CMax    text collate SQLSERVER,
    CUnit   text collate SQLSERVER,
    Factor  text collate SQLSERVER
);

-- An instrument's own normal values for an examination; where it has none the defaults apply.
create table tbLabInstrumentNValues (
    InstrumentID text collate SQLSERVER not null,
    Code         text collate SQLSERVER not null,
    sNValue      text collate SQLSERVER,
    sMin         text collate SQLSERVER,
    sMax         text collate SQLSERVER,
    sUnit        text collate SQLSERVER,
    CNValue      text collate SQLSERVER,
    CMin         text collate SQLSERVER,
    CMax         text collate SQLSERVER,
    CUnit        text collate SQLSERVER,
    Factor       text collate SQLSERVER,
    primary key (InstrumentID, Code)
);

-- SI limits of an examination by the reagent it is run with and the patient's sex.
create table tbLabReagentNValues (
    ExamCode       text collate SQLSERVER not null,
    ReagentCode    text collate SQLSERVER not null,
    MaleMinValue   text collate SQLSERVER,
    MaleMaxValue   text collate SQLSERVER,
    FemaleMinValue text collate SQLSERVER,
    FemaleMaxValue text collate SQLSERVER,
    SIUnit         text collate SQLSERVER,
    primary key (ExamCode, ReagentCode)
);

-- Normal values of an examination by age group, in the groups' order.
create table tbLabAgeNValues (
    ExamCode         text collate SQLSERVER not null,
    AgeOrder         integer not null,
    Age              text collate SQLSERVER not null,
    RangeValue       text collate SQLSERVER not null default '',
    MinValue         text collate SQLSERVER not null default '',
    MaxValue         text collate SQLSERVER not null default '',
    Unit             text collate SQLSERVER not null default '',
    CRangeValue      text collate SQLSERVER not null default '',
    CMinValue        text collate SQLSERVER not null default '',
    CMaxValue        text collate SQLSERVER not null default '',
    ConversionUnit   text collate SQLSERVER not null default '',
    ConversionFactor text collate SQLSERVER not null default '',
    primary key (ExamCode, AgeOrder)
);

-- The methods a section offers; an empty SectionID is a method every section may use.
create table tbLabMethod (
    SectionID text collate SQLSERVER not null default '',
    Method    text collate SQLSERVER not null,
    primary key (SectionID, Method)
);

-- The normal-value sets an examination may be reported against, each with the reagent it is
-- run with; the exam search offers them for a result row.
create table tbLabNValueSets (
    SetCode     text collate SQLSERVER not null primary key,
    ExamCode    text collate SQLSERVER not null,
    ReagentCode text collate SQLSERVER not null default '',
    sNValue     text collate SQLSERVER not null default '',
    sMin        text collate SQLSERVER not null default '',
    sMax        text collate SQLSERVER not null default '',
    sUnit       text collate SQLSERVER not null default '',
    CNValue     text collate SQLSERVER not null default '',
    CMin        text collate SQLSERVER not null default '',
    CMax        text collate SQLSERVER not null default '',
    CUnit       text collate SQLSERVER not null default '',
    Factor      text collate SQLSERVER not null default ''
);
create index ixLabNValueSetsExam on tbLabNValueSets (ExamCode);

-- Result templates of an examination: fixed texts a technologist may put in as the result.
create table tbLabInterpretation (
    ExamCode       text collate SQLSERVER not null,
    SortOrder      integer not null default 0,
    Interpretation text collate SQLSERVER not null,
    primary key (ExamCode, Interpretation)
);

-- Reagent use: the inventory items a reagent takes for one test of an examination (a NULL
-- quantity is one the laboratory has not given).
create table tbLabReagentItem (
    ExamCode    text collate SQLSERVER not null references tbLabExam (Code),
    ReagentCode text collate SQLSERVER not null,
    ItemCode    text collate SQLSERVER not null,
    Quantity    real,
    primary key (ExamCode, ReagentCode, ItemCode)
);
create index ixLabReagentItemReagent on tbLabReagentItem (ReagentCode, ExamCode);

-- Fixed-field results (frmNormalRange) and the ANA panel (frmANAPanel): one row per request.

-- A fixed-field result. FormType holds the layout the result was entered in, as decimal text;
-- the other columns hold the layout's values and are empty for the fields of other layouts.
create table tbLabResultNormalRange (
    RequestNum text collate SQLSERVER not null primary key,
    Patient    text collate SQLSERVER,
    Control    text collate SQLSERVER,
    Activity   text collate SQLSERVER,
    INR        text collate SQLSERVER,
    Report     text collate SQLSERVER,
    Direct     text collate SQLSERVER,
    Indirect   text collate SQLSERVER,
    Bleeding   text collate SQLSERVER,
    Clotting   text collate SQLSERVER,
    FormType   text collate SQLSERVER,
    TUptake    text collate SQLSERVER,
    T3         text collate SQLSERVER,
    T4         text collate SQLSERVER,
    FTI        text collate SQLSERVER,
    PBI        text collate SQLSERVER,
    TSH        text collate SQLSERVER,
    FT4        text collate SQLSERVER,
    LH         text collate SQLSERVER,
    FSH        text collate SQLSERVER,
    Prolactin  text collate SQLSERVER,
    TotalPSA   text collate SQLSERVER,
    FreePSA    text collate SQLSERVER
);

-- An antinuclear antibody panel.
create table tbLabResultANAPanel (
    RequestNum  text collate SQLSERVER not null primary key,
    NSubstrate  text collate SQLSERVER,
    NResult     text collate SQLSERVER,
    NPattern    text collate SQLSERVER,
    NTiter      text collate SQLSERVER,
    DSubstrate  text collate SQLSERVER,
    DResult     text collate SQLSERVER,
    DTiter      text collate SQLSERVER,
    Sci70Result text collate SQLSERVER,
    JO1Result   text collate SQLSERVER,
    SSAResult   text collate SQLSERVER,
    SSBResult   text collate SQLSERVER,
    SmResult    text collate SQLSERVER,
    RNPResult   text collate SQLSERVER,
    Others      text collate SQLSERVER,
    LEPrep      text collate SQLSERVER
);

-- Results kept as numbered texts, read back by their ordinal or by name (urinalysis, fecalysis,
-- body fluid, semen analysis, stool, stone, sperm count, Widal titres, acid-fast smear,
-- coagulation timing, typhoid dot test, blood gas, crossmatching, antiphospholipid panel): one row
-- per request, Result1 to Result53. A request's sample number, dates, method and remarks are its
-- common header in tbLabResultHeader, which Load_Result_Header reads too.
create table tbLabResultHcodes (
    RequestNum text collate SQLSERVER not null primary key,
    Result1 text collate SQLSERVER,
    Result2 text collate SQLSERVER,
    Result3 text collate SQLSERVER,
    Result4 text collate SQLSERVER,
    Result5 text collate SQLSERVER,
    Result6 text collate SQLSERVER,
    Result7 text collate SQLSERVER,
    Result8 text collate SQLSERVER,
    Result9 text collate SQLSERVER,
    Result10 text collate SQLSERVER,
    Result11 text collate SQLSERVER,
    Result12 text collate SQLSERVER,
    Result13 text collate SQLSERVER,
    Result14 text collate SQLSERVER,
    Result15 text collate SQLSERVER,
    Result16 text collate SQLSERVER,
    Result17 text collate SQLSERVER,
    Result18 text collate SQLSERVER,
    Result19 text collate SQLSERVER,
    Result20 text collate SQLSERVER,
    Result21 text collate SQLSERVER,
    Result22 text collate SQLSERVER,
    Result23 text collate SQLSERVER,
    Result24 text collate SQLSERVER,
    Result25 text collate SQLSERVER,
    Result26 text collate SQLSERVER,
    Result27 text collate SQLSERVER,
    Result28 text collate SQLSERVER,
    Result29 text collate SQLSERVER,
    Result30 text collate SQLSERVER,
    Result31 text collate SQLSERVER,
    Result32 text collate SQLSERVER,
    Result33 text collate SQLSERVER,
    Result34 text collate SQLSERVER,
    Result35 text collate SQLSERVER,
    Result36 text collate SQLSERVER,
    Result37 text collate SQLSERVER,
    Result38 text collate SQLSERVER,
    Result39 text collate SQLSERVER,
    Result40 text collate SQLSERVER,
    Result41 text collate SQLSERVER,
    Result42 text collate SQLSERVER,
    Result43 text collate SQLSERVER,
    Result44 text collate SQLSERVER,
    Result45 text collate SQLSERVER,
    Result46 text collate SQLSERVER,
    Result47 text collate SQLSERVER,
    Result48 text collate SQLSERVER,
    Result49 text collate SQLSERVER,
    Result50 text collate SQLSERVER,
    Result51 text collate SQLSERVER,
    Result52 text collate SQLSERVER,
    Result53 text collate SQLSERVER
) without rowid;

-- The saved row as Lab_GetResultHcodes returns it: the request number at ordinal 0, ResultN at
-- ordinal N, then the header. A window's Lab_Save_* procedure writes its values by inserting one
-- row into this view, naming the columns its window reads back; the trigger below puts them in place.
create view vwLabResultHcodes as
select r.RequestNum,
       r.Result1, r.Result2, r.Result3, r.Result4, r.Result5, r.Result6, r.Result7, r.Result8,
       r.Result9, r.Result10, r.Result11, r.Result12, r.Result13, r.Result14, r.Result15,
       r.Result16, r.Result17, r.Result18, r.Result19, r.Result20, r.Result21, r.Result22,
       r.Result23, r.Result24, r.Result25, r.Result26, r.Result27, r.Result28, r.Result29,
       r.Result30, r.Result31, r.Result32, r.Result33, r.Result34, r.Result35, r.Result36,
       r.Result37, r.Result38, r.Result39, r.Result40, r.Result41, r.Result42, r.Result43,
       r.Result44, r.Result45, r.Result46, r.Result47, r.Result48, r.Result49, r.Result50,
       r.Result51, r.Result52, r.Result53,
       h.AccessionNum, h.samplesubmitted, h.lratime, h.ResultDate, h.DateFinished, h.Method, h.Remarks
  from tbLabResultHcodes r
  left join tbLabResultHeader h on h.RequestNum = r.RequestNum;

-- A save replaces the request's result row whole (a column the save does not name is NULL) and
-- updates the common header: a header column it does not name keeps its saved value, and
-- ResultDate, unless given, is the time of the first save.
create trigger trLabResultHcodesSave instead of insert on vwLabResultHcodes
begin
    insert into tbLabResultHeader (RequestNum, AccessionNum, samplesubmitted, lratime, ResultDate, DateFinished,
                                   Method, Remarks)
    values (new.RequestNum, new.AccessionNum, new.samplesubmitted, new.lratime,
            coalesce(new.ResultDate, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')), new.DateFinished,
            new.Method, new.Remarks)
    on conflict (RequestNum) do update
       set AccessionNum = coalesce(new.AccessionNum, AccessionNum),
           samplesubmitted = coalesce(new.samplesubmitted, samplesubmitted),
           lratime = coalesce(new.lratime, lratime),
           ResultDate = coalesce(new.ResultDate, ResultDate, excluded.ResultDate),
           DateFinished = coalesce(new.DateFinished, DateFinished),
           Method = coalesce(new.Method, Method),
           Remarks = coalesce(new.Remarks, Remarks);
    insert or replace into tbLabResultHcodes (RequestNum,
                                              Result1, Result2, Result3, Result4, Result5, Result6,
                                              Result7, Result8, Result9, Result10, Result11,
                                              Result12, Result13, Result14, Result15, Result16,
                                              Result17, Result18, Result19, Result20, Result21,
                                              Result22, Result23, Result24, Result25, Result26,
                                              Result27, Result28, Result29, Result30, Result31,
                                              Result32, Result33, Result34, Result35, Result36,
                                              Result37, Result38, Result39, Result40, Result41,
                                              Result42, Result43, Result44, Result45, Result46,
                                              Result47, Result48, Result49, Result50, Result51,
                                              Result52, Result53)
    values (new.RequestNum,
            new.Result1, new.Result2, new.Result3, new.Result4, new.Result5, new.Result6,
            new.Result7, new.Result8, new.Result9, new.Result10, new.Result11, new.Result12,
            new.Result13, new.Result14, new.Result15, new.Result16, new.Result17, new.Result18,
            new.Result19, new.Result20, new.Result21, new.Result22, new.Result23, new.Result24,
            new.Result25, new.Result26, new.Result27, new.Result28, new.Result29, new.Result30,
            new.Result31, new.Result32, new.Result33, new.Result34, new.Result35, new.Result36,
            new.Result37, new.Result38, new.Result39, new.Result40, new.Result41, new.Result42,
            new.Result43, new.Result44, new.Result45, new.Result46, new.Result47, new.Result48,
            new.Result49, new.Result50, new.Result51, new.Result52, new.Result53);
end;

-- The blood-gas window's normal values: one row per normal-value box (its index as text) and set.
create table tbLabABGValues (
    ValueSet    text collate SQLSERVER not null,
    BoxIndex    text collate SQLSERVER not null,
    ResultValue text collate SQLSERVER not null,
    primary key (ValueSet, BoxIndex)
);

-- The items of a specific-format examination (FormType "4"), in the order the exam-entry grid
-- lists them, one result each.
create table tbLabExamItems (
    ExamCode  text collate SQLSERVER not null references tbLabExam (Code),
    SortOrder integer not null,
    ItemText  text collate SQLSERVER not null,
    primary key (ExamCode, SortOrder)
);

-- The pick lists of the microscopy windows' finding fields: one list per procedure's list
-- (Urinalysis, Fecalysis, SemenAnalysis) and field key (the field's index as decimal text). Mode
-- "0" holds the usual findings, offered first; mode "1" the further ones after them.
create table tbLabPickListValues (
    ListName  text collate SQLSERVER not null,
    ListKey   text collate SQLSERVER not null,
    Mode      text collate SQLSERVER not null,
    SortOrder integer not null,
    Value     text collate SQLSERVER not null,
    primary key (ListName, ListKey, Mode, SortOrder)
);

-- Cut-off, index, threshold and ANA profile results (frmWithCutOff): one row per examination of
-- a request, in the result grid's order. The patient's value (or ratio) is PatientValue; the grid's
-- "Interpretation" column is kept as CutOffValue and its "Cut-Off Value" (index or threshold)
-- column as Result, which is how the window reads them back.
create table tbLabResultCutOff (
    RequestNum   text collate SQLSERVER not null,
    ItemID       text collate SQLSERVER not null,
    RowNum       integer not null default 0,
    FormType     text collate SQLSERVER not null default '',
    ExamName     text collate SQLSERVER not null default '',
    PatientValue text collate SQLSERVER not null default '',
    CutOffValue  text collate SQLSERVER not null default '',
    Result       text collate SQLSERVER not null default '',
    ProfNum      text collate SQLSERVER not null default '',
    Method       text collate SQLSERVER not null default '',
    ResultDate   datetime,
    primary key (RequestNum, ItemID)
);

-- Results entered one examination per row as text (the short form with remarks, and the panels'
-- rows): the result, its unit and the row's own remarks, or a numeric result with its limits.
create table tbLabResultIndividual (
    RequestNum    text collate SQLSERVER not null,
    ExamCode      text collate SQLSERVER not null,
    RowNum        integer not null default 0,
    Result        text collate SQLSERVER not null default '',
    Unit          text collate SQLSERVER not null default '',
    RowRemarks    text collate SQLSERVER not null default '',
    LowLimit      text collate SQLSERVER not null default '',
    HighLimit     text collate SQLSERVER not null default '',
    NumericResult text collate SQLSERVER not null default '',
    ResultDate    datetime,
    primary key (RequestNum, ExamCode)
);

-- The items of a specific-format result: one row per item, numbered over both result columns
-- from 0, each with its column (1 or 2), its item text and the result typed against it.
create table tbLabResultSpecific (
    RequestNum text collate SQLSERVER not null,
    ExamCode   text collate SQLSERVER not null,
    Position   integer not null,
    GridNum    integer not null,
    ItemText   text collate SQLSERVER not null default '',
    Result     text collate SQLSERVER not null default '',
    ResultDate datetime,
    primary key (RequestNum, ExamCode, Position)
);


-- A surgical pathology or cytology report written as free text (frmHistopath): the sections as
-- plain text, the histopathology number, the report, received and LRA date-times, the request's
-- doctors and the request date as typed.
create table tbLabResultHistopath (
    RequestNum        text collate SQLSERVER not null primary key,
    HistopathNum      text collate SQLSERVER,
    Specimen          text collate SQLSERVER,
    clinicaldiagnosis text collate SQLSERVER,  -- the histopathologic diagnosis
    GrossDescription  text collate SQLSERVER,
    Diagnosis         text collate SQLSERVER,  -- the clinical history
    Comments          text collate SQLSERVER,  -- the notes
    ResultDate        datetime,
    ReaderID          text collate SQLSERVER,
    PhysicianID       text collate SQLSERVER,
    Physician         text collate SQLSERVER,
    strRequestDate    text collate SQLSERVER,
    samplesubmitted   datetime,
    lratime           datetime,
    ResidentID        text collate SQLSERVER
);

-- A Pap smear in the Bethesda format (frmPapsmear): the 47 checklist boxes as digits joined by
-- "|" (Specimen), the three specimen texts joined by "|" (SpAdequacy), the remarks, the dates and
-- the request's doctors.
create table tbLabResultPapsmear (
    RequestNum      text collate SQLSERVER not null primary key,
    CytologyNum     text collate SQLSERVER,
    Specimen        text collate SQLSERVER,
    SpAdequacy      text collate SQLSERVER,
    ResultDate      datetime,
    Remarks         text collate SQLSERVER,
    samplesubmitted datetime,
    lratime         datetime,
    ReaderID        text collate SQLSERVER,
    PhysicianID     text collate SQLSERVER,
    Physician       text collate SQLSERVER,
    ResidentID      text collate SQLSERVER
);

-- The Bethesda checklist's findings by their place in the stored checklist, as the report names
-- them, with the part of the report each belongs to.
create table tbLabPapsmearItem (
    ItemIndex integer not null primary key,
    Part      text collate SQLSERVER not null,
    Caption   text collate SQLSERVER not null
);
insert into tbLabPapsmearItem (ItemIndex, Part, Caption) values
    (0, 'Specimen', 'Cervical'),
    (1, 'Specimen', 'Vaginal'),
    (2, 'Specimen', 'Conventional Papsmear'),
    (3, 'Specimen', 'Others:'),
    (4, 'Specimen', 'Liquid Based'),
    (5, 'Specimen Adequacy', 'Satisfactory for Evaluation'),
    (6, 'Specimen Adequacy', 'Unsatisfactory for Evaluation'),
    (7, 'Specimen Adequacy', 'Specimen rejected/not processed:'),
    (8, 'Specimen Adequacy', 'Specimen processed and examined but unsatisfactory for evaluation of epithelial abnormality bec. of :'),
    (9, 'Interpretation Result', 'Negative for Intraepithelial Lesion or Malignancy'),
    (10, 'Interpretation Result', 'Non-neoplastic findings (optional)'),
    (11, 'Interpretation Result', 'Non-neoplastic cellular variations'),
    (12, 'Interpretation Result', 'Squamous metaplasia'),
    (13, 'Interpretation Result', 'Keratotic changes'),
    (14, 'Interpretation Result', 'Tubal metaplasia'),
    (15, 'Interpretation Result', 'Atropy'),
    (16, 'Interpretation Result', 'Pregnancy-associated changes'),
    (17, 'Interpretation Result', 'Reactive Cellular changes associated with:'),
    (18, 'Interpretation Result', 'Inflammation (includes atypical repair)'),
    (19, 'Interpretation Result', 'Radiation'),
    (20, 'Interpretation Result', 'Intrauterine Contraceptive Device (IUD)'),
    (21, 'Interpretation Result', 'Glandular cells status post hysterectomy'),
    (22, 'Interpretation Result', 'Organisms:'),
    (23, 'Interpretation Result', 'Shift in flora suggestive of bacterial vaginosis'),
    (24, 'Interpretation Result', 'Trichomonas vaginalis'),
    (25, 'Interpretation Result', 'Fungal organisms morphologically consistent with Candida spp.'),
    (26, 'Interpretation Result', 'Bacteria morphologically consistent with Actinomyces spp.'),
    (27, 'Epithelial Cell Abnormalities', 'Squamous cell'),
    (28, 'Epithelial Cell Abnormalities', 'Atypical squamous cells'),
    (29, 'Epithelial Cell Abnormalities', 'of undetermined significance (ASC-US)'),
    (30, 'Epithelial Cell Abnormalities', 'cannot exclude HSIL (ASC-H)'),
    (31, 'Epithelial Cell Abnormalities', 'Low-grade squamous intraepithelial lesion (HSIL) encompassing: HPV/mild dysplasia/CIN 1'),
    (32, 'Epithelial Cell Abnormalities', 'High-grade squamous intraepithelial lesion (HSIL) encompassing: moderate and severe dysplasia CIS/CIN 2 and CIN 3'),
    (33, 'Epithelial Cell Abnormalities', 'with features suspicoius for invasion'),
    (34, 'Epithelial Cell Abnormalities', 'Squamous cell carcinoma'),
    (35, 'Epithelial Cell Abnormalities', 'Glandular Cell'),
    (36, 'Epithelial Cell Abnormalities', 'Atypical glandular cells of undetermined significance'),
    (37, 'Epithelial Cell Abnormalities', 'Adenocarcinoma'),
    (38, 'Epithelial Cell Abnormalities', 'Endocervical'),
    (39, 'Epithelial Cell Abnormalities', 'Endometrial'),
    (40, 'Epithelial Cell Abnormalities', 'Extrauterine'),
    (41, 'Epithelial Cell Abnormalities', 'Not otherwise specified'),
    (42, 'Epithelial Cell Abnormalities', 'Other malignant neoplasm:'),
    (43, 'Epithelial Cell Abnormalities', 'Endometrial cells (in a woman) aged >/=  45 years'),
    (44, 'Epithelial Cell Abnormalities', 'Specify if  "negative for squamous intraepithelial lesion"'),
    (45, 'Interpretation Result', 'Cellular changes consistent with cytomegalovirus'),
    (46, 'Interpretation Result', 'Cellular changes consistent with herpes simplex Virus');

-- A Pap smear in the conventional layout (frmPap_Smear): the patient data, the four yes/no
-- choices as bits, each group of boxes as its digit text (one digit per box in index order), the
-- remarks, the received and released date-times, the request's doctors, and when it was last
-- saved (the report's date).
create table tbLabResultPap_Smear (
    RequestNum       text collate SQLSERVER not null primary key,
    CytologyNum      text collate SQLSERVER,
    Pregnant         bit not null default 0,
    Gravida          text collate SQLSERVER,
    Para             text collate SQLSERVER,
    LMP              text collate SQLSERVER,
    ClinicalComments text collate SQLSERVER,
    Smear            bit not null default 0,  -- satisfactory
    SmearRemarks     text collate SQLSERVER,
    Benign           text collate SQLSERVER,
    Inflammation     text collate SQLSERVER,
    Organism         text collate SQLSERVER,
    Category         text collate SQLSERVER,
    Epithelial       bit not null default 0,  -- an abnormality present
    Squamous         text collate SQLSERVER,
    Glandular        text collate SQLSERVER,
    MI               text collate SQLSERVER,
    Hormonal         bit not null default 0,  -- compatible with age and history
    Remarks          text collate SQLSERVER,
    ReaderID         text collate SQLSERVER,
    samplesubmitted  datetime,
    lratime          datetime,
    PhysicianID      text collate SQLSERVER,
    Physician        text collate SQLSERVER,
    ResidentID       text collate SQLSERVER,
    ResultDate       datetime
);

-- Threshold values of an examination by band of the patient's value: a value from LowValue up to
-- but not including HighValue (either end open when NULL) gets TValue.
create table tbLabExamThreshold (
    ExamCode  text collate SQLSERVER not null references tbLabExam (Code),
    BandOrder integer not null,
    LowValue  real,
    HighValue real,
    TValue    text collate SQLSERVER not null,
    primary key (ExamCode, BandOrder)
);

-- The requests a cut-off window shows together: a request itself and, unless its examination is
-- a profile, the other requests of its charge slip whose examinations have the same format codes.
create view vwLabRequestGroup as
select RequestNum, RequestNum as MemberRequestNum
  from tbLabRequest
union all
select r.RequestNum, m.RequestNum
  from tbLabRequest r
  join tbLabExam e on e.Code = r.ExamCode
  join tbLabRequest m on m.RefNum = r.RefNum and m.RequestNum <> r.RequestNum
  join tbLabExam me on me.Code = m.ExamCode and me.FormType = e.FormType and me.ValueType = e.ValueType
 where e.FormType <> 'P'
   and r.RefNum <> '';

-- The layout markup of an examination whose result has no fixed window (FormType "Z"), by
-- examination code. The component only reads it.
create table tbLab_BuildMyFormat (
    ResultCode   text collate SQLSERVER not null primary key,
    ResultFormat text
);

-- A request's Gram stain: the fifteen finding texts of frmGramStain, one row per request. The
-- column names are the stored procedures'; the window keeps each box's text in its own column.
create table tbLabResultGramStain (
    RequestNum  text collate SQLSERVER not null primary key,
    Specimen    text collate SQLSERVER,
    Result      text collate SQLSERVER,
    Pus1        text collate SQLSERVER,
    Pus2        text collate SQLSERVER,
    Epithelial1 text collate SQLSERVER,
    Epithelial2 text collate SQLSERVER,
    Organism    text collate SQLSERVER,
    Seen        text collate SQLSERVER,
    AFB         text collate SQLSERVER,
    Smear       text collate SQLSERVER,
    KOH         text collate SQLSERVER,
    Remarks     text collate SQLSERVER,
    Result2     text collate SQLSERVER,
    Result3     text collate SQLSERVER,
    Result4     text collate SQLSERVER
) without rowid;

-- A request's TB work-up (frmTB): the preliminary report, the smear grade, the culture codes (the
-- indices of the checked boxes as digits), days and hours, the identification code, the five drugs
-- ("0" resistant, "1" sensitive) and the other findings.
create table tbLabResultTB (
    RequestNum     text collate SQLSERVER not null primary key,
    Specimen       text collate SQLSERVER,
    AFBSmear       text collate SQLSERVER,
    Conventional   text collate SQLSERVER,
    MGIT           text collate SQLSERVER,
    Days           text collate SQLSERVER,
    Hours          text collate SQLSERVER,
    Identification text collate SQLSERVER,
    Streptomycin   text collate SQLSERVER,
    Isoniazid      text collate SQLSERVER,
    Rifampicin     text collate SQLSERVER,
    Etambutol      text collate SQLSERVER,
    Pyrazinamide   text collate SQLSERVER,
    Others         text collate SQLSERVER,
    PreReport      text collate SQLSERVER
) without rowid;

-- The urinalysis reference ranges (sp_GetUrinalysisRefRange, sp_SaveUrinalysisRefRange, and the
-- urinalysis window, which reads the first row): for analyte k (RBC, WBC, bacteria, epithelial
-- cells and casts per hpf, then the same per microlitre) RefRange<2k+1> is the male range and
-- RefRange<2k+2> the female one, as free text.
create table tbLabUrinalysis_RefRange (
    RangeSetID integer not null primary key,
    RefRange1 text collate SQLSERVER,
    RefRange2 text collate SQLSERVER,
    RefRange3 text collate SQLSERVER,
    RefRange4 text collate SQLSERVER,
    RefRange5 text collate SQLSERVER,
    RefRange6 text collate SQLSERVER,
    RefRange7 text collate SQLSERVER,
    RefRange8 text collate SQLSERVER,
    RefRange9 text collate SQLSERVER,
    RefRange10 text collate SQLSERVER,
    RefRange11 text collate SQLSERVER,
    RefRange12 text collate SQLSERVER,
    RefRange13 text collate SQLSERVER,
    RefRange14 text collate SQLSERVER,
    RefRange15 text collate SQLSERVER,
    RefRange16 text collate SQLSERVER,
    RefRange17 text collate SQLSERVER,
    RefRange18 text collate SQLSERVER,
    RefRange19 text collate SQLSERVER,
    RefRange20 text collate SQLSERVER
);

-- The bacteriology window (frmMicrobiology). The other-culture descriptions of its pick list.
create table tbLab_BuildCulture (
    CultureID   integer primary key,
    Description text collate SQLSERVER not null
);
create index ixLabBuildCultureDescription on tbLab_BuildCulture (Description);

-- The antibiotics, by code; the pick list shows them all.
create table tbLab_BuildMicroTesting (
    Code        text collate SQLSERVER not null primary key,
    Description text collate SQLSERVER not null
);

-- The antibiotic panels: the antibiotics of each organism category ("1" to "6") and antibiotic
-- group ("A", "B", "C", "U") in panel order, each under a key of its own.
create table tbLab_MicrobiologyPanel (
    PanelKey  text collate SQLSERVER not null primary key,
    Category  text collate SQLSERVER not null,
    GroupID   text collate SQLSERVER not null,
    SortOrder integer not null,
    Code      text collate SQLSERVER not null references tbLab_BuildMicroTesting (Code)
);
create index ixLabMicrobiologyPanel on tbLab_MicrobiologyPanel (Category, GroupID, SortOrder);

-- A request's bacteriology result: one row per antibiotic row of the panels, in the order saved,
-- each with its key and S, I and R marks ("ü" or empty) and the whole report repeated (the index
-- texts of the check boxes, the texts, the organism option "0" to "2"). A report saved without
-- any antibiotic row is one row with an empty key.
create table tbLABResultMicrobiology (
    Seq           integer primary key,
    RequestNum    text collate SQLSERVER not null,
    AntibioticKey text collate SQLSERVER not null default '',
    Culture       text collate SQLSERVER,
    Isolate       text collate SQLSERVER,
    ResultS       text collate SQLSERVER,
    ResultI       text collate SQLSERVER,
    ResultR       text collate SQLSERVER,
    FormType      text collate SQLSERVER,
    PreSpecimen   text collate SQLSERVER,
    PreTest       text collate SQLSERVER,
    PreSite       text collate SQLSERVER,
    PreOther1     text collate SQLSERVER,
    PreOther2     text collate SQLSERVER,
    PreReport     text collate SQLSERVER,
    FinalSpecimen text collate SQLSERVER,
    FinalTest     text collate SQLSERVER,
    FinalSite     text collate SQLSERVER,
    FinalOther1   text collate SQLSERVER,
    FinalOther2   text collate SQLSERVER,
    FinalReport   text collate SQLSERVER,
    Others        text collate SQLSERVER
);
create index ixLABResultMicrobiology on tbLABResultMicrobiology (RequestNum, AntibioticKey);

-- The antibiotics added to a request's panels by hand: key ("00" and the code), code, name,
-- panel (1 to 8: odd the left, even the right panel of a group) and group, in the order added.
-- Kept across saves: they place the added rows of the result when it is read back.
create table tbLABResultMicrobiologyAdd (
    Seq           integer primary key,
    RequestNum    text collate SQLSERVER not null,
    AntibioticKey text collate SQLSERVER not null,
    Code          text collate SQLSERVER,
    Antibiotic    text collate SQLSERVER,
    Panel         text collate SQLSERVER,
    GroupID       text collate SQLSERVER
);
create index ixLABResultMicrobiologyAdd on tbLABResultMicrobiologyAdd (RequestNum, Panel);

-- Culture and sensitivity (frmCS): a request's header row (the specimen, the preliminary and final
-- reports, the four organisms with their comments, the hidden Gram stain and KOH readings and the
-- pickers' moments), one row per antibiotic and organism that has an interpretation, and a log of
-- who saved the result when.
create table tbLabResultCS (
    RequestNum      text collate SQLSERVER not null primary key,
    ResultDate      datetime,
    Specimen        text collate SQLSERVER,
    Organism        text collate SQLSERVER,
    ColonyCount     text collate SQLSERVER,
    InoculationDate datetime,
    FinalResult     text collate SQLSERVER,  -- 'N', '' or NULL: not final
    Remarks         text collate SQLSERVER,
    Additional      text collate SQLSERVER,
    AccessionNum    text collate SQLSERVER,
    samplesubmitted datetime,
    lratime         datetime,
    Microscopy      text collate SQLSERVER,
    Org1            text collate SQLSERVER,
    Org2            text collate SQLSERVER,
    Org3            text collate SQLSERVER,
    Org4            text collate SQLSERVER,
    Method          text collate SQLSERVER,
    DateFinished    datetime,
    Org1Comments    text collate SQLSERVER,
    Org2Comments    text collate SQLSERVER,
    Org3Comments    text collate SQLSERVER,
    Org4Comments    text collate SQLSERVER,
    PusCells        text collate SQLSERVER,
    EpithCells      text collate SQLSERVER,
    GSReading       text collate SQLSERVER,
    KOHReading      text collate SQLSERVER,
    UserID          text collate SQLSERVER
) without rowid;
create table tbLabResultCSCodes (
    RequestNum     text collate SQLSERVER not null,
    AntibioticCode text collate SQLSERVER not null,
    OrgNum         text collate SQLSERVER not null,  -- "1" to "4"
    Reference      text collate SQLSERVER,
    Reading        text collate SQLSERVER,
    Interpretation text collate SQLSERVER,
    primary key (RequestNum, AntibioticCode, OrgNum)
) without rowid;
create table tbLabResultCSLogs (
    LogID        integer primary key,
    RequestNum   text collate SQLSERVER not null,
    EmployeeCode text collate SQLSERVER not null default '',
    LogDate      datetime not null
);
create index ixLabResultCSLogsRequest on tbLabResultCSLogs (RequestNum, LogDate);
