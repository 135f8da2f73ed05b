-- Demo data: sections, examinations covering every window the format codes choose, their
-- reagents, and one request for each examination (R-0001 onwards).
insert into tbLabSection (SectionID, LabSection) values
    ('HEM', 'Hematology'),
    ('CHE', 'Clinical Chemistry'),
    ('CM', 'Clinical Microscopy'),
    ('SER', 'Serology and Immunology'),
    ('MIC', 'Microbiology'),
    ('PAT', 'Surgical Pathology and Cytology'),
    ('BB', 'Blood Bank');

insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, WithReagent) values
    ('APTT',    'Activated Partial Thromboplastin Time', 'HEM', 'H', '0', 'Clotting (optical)', 'Citrated plasma', 'CIT', 1),
    ('PT',      'Prothrombin Time', 'HEM', 'H', '1', 'Clotting (optical)', 'Citrated plasma', 'CIT', 0),
    ('FIB',     'Fibrinogen (Clauss)', 'HEM', 'H', 'A', 'Clauss', 'Citrated plasma', 'CIT', 0),
    ('STONE',   'Kidney Stone Analysis', 'CM', 'H', 'B', 'Chemical', 'Calculus', 'STN', 0),
    ('UA',      'Urinalysis', 'CM', 'H', 'U', 'Reagent strip and microscopy', 'Random urine', 'URN', 1),
    ('HISTO',   'Surgical Pathology (Tissue Biopsy)', 'PAT', 'H', 'H', 'H&E', 'Tissue', 'TIS', 0),
    ('PAP',     'Pap Smear', 'PAT', 'H', 'P', 'Papanicolaou', 'Cervical smear', 'CVX', 0),
    ('DRUGS',   'Drug Test Panel', 'SER', 'H', 'W', 'Immunochromatography', 'Random urine', 'URN', 0),
    ('ABG',     'Arterial Blood Gas', 'CHE', 'H', 'R', 'Electrode', 'Arterial blood', 'ART', 0),
    ('STOOL',   'Stool Exam (Concentration Technique)', 'CM', 'H', 'S', 'Formalin-ether', 'Stool', 'STL', 0),
    ('CSF',     'Body Fluid Analysis (CSF)', 'CM', 'H', 'L', 'Manual count', 'Cerebrospinal fluid', 'CSF', 0),
    ('TYPHI',   'Typhidot (IgM/IgG)', 'SER', 'H', 'T', 'Dot immunoassay', 'Serum', 'SER', 0),
    ('FECA',    'Fecalysis', 'CM', 'H', 'E', 'Direct smear', 'Stool', 'STL', 0),
    ('FOBT',    'Fecal Occult Blood', 'CM', 'H', 'O', 'Guaiac', 'Stool', 'STL', 0),
    ('SEMEN',   'Semen Analysis', 'CM', 'H', 'F', 'Manual', 'Semen', 'SMN', 0),
    ('GRAM',    'Gram Stain', 'MIC', 'H', 'K', 'Gram', 'Sputum', 'SPT', 0),
    ('COOMBS',  'Direct Coombs Test', 'BB', 'H', 'X', 'Tube', 'EDTA blood', 'EDT', 0),
    ('ANAP',    'ANA Panel', 'SER', 'H', 'Y', 'Immunoblot', 'Serum', 'SER', 0),
    ('AFB',     'AFB Smear (Ziehl-Neelsen)', 'MIC', 'H', '4', 'Ziehl-Neelsen', 'Sputum', 'SPT', 0),
    ('APAS',    'Antiphospholipid Antibody Panel', 'SER', 'H', '8', 'ELISA', 'Serum', 'SER', 0),
    ('DENGUE',  'Dengue NS1 Antigen', 'SER', 'P', '5', 'ELISA', 'Serum', 'SER', 0),
    ('HBSAG',   'HBsAg Screening', 'SER', 'P', 'D', 'Immunochromatography', 'Serum', 'SER', 1),
    ('HCV',     'Anti-HCV', 'SER', 'P', 'I', 'CMIA', 'Serum', 'SER', 0),
    ('HIV',     'HIV 1/2 Antibody Screening', 'SER', 'P', 'V', 'Immunochromatography', 'Serum', 'SER', 0),
    ('LIPID',   'Lipid Profile', 'CHE', 'P', '2', 'Enzymatic', 'Serum', 'SER', 0),
    ('LFT',     'Liver Function Panel', 'CHE', 'P', '3', 'Photometric', 'Serum', 'SER', 0),
    ('RENAL',   'Renal Function Panel', 'CHE', 'P', '6', 'Photometric', 'Serum', 'SER', 0),
    ('CHEM',    'Blood Chemistry Panel', 'CHE', 'P', '1', 'Photometric', 'Serum', 'SER', 0),
    ('CBC',     'Complete Blood Count', 'HEM', 'P', '7', 'Impedance and flow cytometry', 'EDTA blood', 'EDT', 0),
    ('THYROID', 'Thyroid Panel (FT3, FT4, TSH)', 'CHE', 'P', '8', 'CLIA', 'Serum', 'SER', 0),
    ('LYTES',   'Serum Electrolytes (Na, K, Cl)', 'CHE', 'P', 'B', 'Ion-selective electrode', 'Serum', 'SER', 0),
    ('CRP',     'C-Reactive Protein', 'SER', 'D', '1', 'Latex agglutination', 'Serum', 'SER', 0),
    ('RPR',     'RPR (Syphilis Screening)', 'SER', '5', '1', 'Flocculation', 'Serum', 'SER', 0),
    ('WIDAL',   'Widal Test', 'SER', 'W', '1', 'Slide agglutination', 'Serum', 'SER', 0),
    ('ASO',     'ASO Titer', 'SER', 'I', '1', 'Latex agglutination', 'Serum', 'SER', 0),
    ('CULT',    'Bacteriology Culture', 'MIC', 'J', '1', 'Culture', 'Wound swab', 'SWB', 0),
    ('CS',      'Culture and Sensitivity', 'MIC', 'J', '2', 'Kirby-Bauer', 'Urine (midstream)', 'URN', 0),
    ('HEPA',    'Hepatitis Profile', 'SER', '2', '1', 'CMIA', 'Serum', 'SER', 0),
    ('CARDIAC', 'Cardiac Markers (Troponin I, CK-MB)', 'CHE', '3', '1', 'CLIA', 'Serum', 'SER', 0),
    ('TORCH',   'TORCH Panel', 'SER', '6', '1', 'ELISA', 'Serum', 'SER', 0),
    ('URCHEM',  'Urine Chemistry (24-hour)', 'CHE', '9', '1', 'Photometric', '24-hour urine', 'URN', 0),
    ('CSFCHEM', 'CSF Glucose and Protein', 'CHE', '4', '1', 'Photometric', 'Cerebrospinal fluid', 'CSF', 0),
    ('FBS',     'Fasting Blood Sugar', 'CHE', '1', '1', 'Glucose oxidase', 'Serum', 'SER', 1),
    ('CREA',    'Creatinine', 'CHE', '7', '1', 'Jaffe', 'Serum', 'SER', 1),
    ('HGB',     'Hemoglobin', 'HEM', '8', '1', 'Cyanmethemoglobin', 'EDTA blood', 'EDT', 0),
    ('BUA',     'Blood Uric Acid', 'CHE', 'B', '1', 'Uricase', 'Serum', 'SER', 0),
    ('XM',      'Crossmatching', 'BB', 'X', '1', 'Gel card', 'EDTA blood', 'EDT', 0),
    ('ABORH',   'ABO/Rh Blood Typing', 'BB', 'X', '2', 'Tube', 'EDTA blood', 'EDT', 0),
    ('TBCULT',  'TB Culture and Susceptibility', 'MIC', 'Q', '1', 'MGIT', 'Sputum', 'SPT', 0),
    ('PBS',     'Peripheral Blood Smear', 'HEM', 'Z', '1', 'Wright stain', 'EDTA blood', 'EDT', 0),
    ('ABSCR',   'Antibody Screening', 'BB', 'X', '3', 'Gel card', 'EDTA blood', 'EDT', 0);

-- Members of the chemistry panel.
update tbLabExam set SupExamID = 'CHEM' where Code in ('FBS', 'CREA', 'BUA');

insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity) values
    ('FBS', 'RG-GLU', 'LAB-CHEM', 1),
    ('CREA', 'RG-CREA', 'LAB-CHEM', 1),
    ('APTT', 'RG-APTT', 'LAB-HEMA', 0.1),
    ('APTT', 'RG-CACL', 'LAB-HEMA', 0.1),
    ('HBSAG', 'RG-HBSAG', 'LAB-SERO', 1),
    ('UA', 'RG-UA', 'LAB-CM', 1);

-- One request per examination, numbered in the order of the examinations above. Patients,
-- charge slips and doctors rotate; every third request names no physician.
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, RoomID,
                          Class, Ward, ORNum, PhysicianID, ResidentID, ReaderID, PathologistID, Rush)
select printf('R-%04d', e.n),
       printf('%06d', 101 + (e.n - 1) % 5),
       case when (e.n - 1) % 5 in (1, 3) then printf('I-24-%04d', 500 + (e.n - 1) % 5) else printf('O-24-%04d', 900 + e.n) end,
       e.Code,
       printf('CS-%05d', 24100 + (e.n - 1) / 3),
       datetime('2024-05-06 07:30:00', printf('+%d minutes', 7 * e.n)),
       case when (e.n - 1) % 5 in (1, 3) then 'I' else 'O' end,
       case when (e.n - 1) % 5 = 1 then '304-B' when (e.n - 1) % 5 = 3 then '512-A' else '' end,
       case when (e.n - 1) % 5 = 1 then 'Private' when (e.n - 1) % 5 = 3 then 'Service' else '' end,
       case when (e.n - 1) % 5 = 1 then 'Medical Ward' when (e.n - 1) % 5 = 3 then 'Surgical Ward' else '' end,
       case when (e.n - 1) % 5 in (1, 3) then '' else printf('OR-%06d', 310000 + e.n) end,
       case when e.n % 3 = 0 then null else printf('D%03d', 1 + e.n % 2) end,
       case when e.n % 3 = 1 then 'D003' else null end,
       case when e.SectionID = 'PAT' then 'P002' else null end,
       'P001',
       e.n % 7 = 0
  from (select row_number() over (order by rowid) as n, Code, SectionID from tbLabExam) e;

-- The complete blood count came from the haematology analyser.
insert into tblabinstrumentdlHemaresult (requestnum, ItemID, Result, Unit, InstrumentID, DateReceived)
select r.RequestNum, v.ItemID, v.Result, v.Unit, 'XN-550', '2024-05-06 09:12:00'
  from tbLabRequest r,
       (select 'WBC' as ItemID, '7.8' as Result, 'x10^9/L' as Unit
        union all select 'RBC', '4.62', 'x10^12/L'
        union all select 'HGB', '136', 'g/L'
        union all select 'HCT', '0.41', 'L/L'
        union all select 'PLT', '265', 'x10^9/L') v
 where r.ExamCode = 'CBC';

-- Sign-off dialog and pickers (frmMedTech, frmListMedTech, frmSearchPatho, frmSearchInstrument,
-- frmRemarksInput): medical technologists, section heads and instruments.
insert into tbLabMedTech (EmployeeID, LastName, FirstName, MiddleName, License) values
    ('MT-0101', 'Dela Cruz', 'Maria', 'Santos', 'RMT 0045123'),
    ('MT-0102', 'Reyes', 'Jose', 'Villanueva', 'RMT 0045980'),
    ('MT-0103', 'Garcia', 'Ana', '', 'RMT 0051277'),
    ('MT-0104', 'Mendoza', 'Paolo', 'Lim', 'RMT 0053301'),
    ('MT-0105', 'Ramos', 'Kristine', 'Tan', 'RMT 0060412');

insert into tbLabSectionHead (SectionID, DoctorID) values
    ('HEM', 'P001'), ('CHE', 'P001'), ('CM', 'P002'), ('SER', 'P002'), ('MIC', 'P002'),
    ('PAT', 'P001'), ('BB', 'P002');

insert into tbLabInstrumentName (InstrumentID, InstrumentName, Manufacturer, Model, SectionID, SerialNum, ReagentCode) values
    ('INS-C311', 'Cobas c311 Chemistry Analyzer', 'Roche', 'c311', 'CHE', 'C311-20871', 'RG-GLU'),
    ('INS-CA600', 'Sysmex CA-600 Coagulation Analyzer', 'Sysmex', 'CA-600', 'HEM', 'CA6-11452', 'RG-APTT'),
    ('INS-XN550', 'Sysmex XN-550 Hematology Analyzer', 'Sysmex', 'XN-550', 'HEM', 'XN5-30219', ''),
    ('INS-U1100', 'Urisys 1100 Urine Analyzer', 'Roche', 'Urisys 1100', 'CM', 'U11-04417', 'RG-UA');

-- Unit conversion: the chemistry panels convert SI to conventional units by multiplying.
update tbLabExam set Operator = '*' where Code in ('CHEM', 'LIPID', 'RENAL', 'LYTES', 'FBS', 'CREA');

-- Numeric results with normal values (frmWithNormalValues): the set-up, methods, the members of
-- the blood chemistry panel and the complete blood count with their SI and conventional normal
-- values, an instrument's own values, normal values by reagent and by age, the blood count's
-- instrument result, and two earlier chemistry panels of the chemistry panel's patient.
insert into tbLabSetUp (UseConventional) values ('0');

insert into tbLabMethod (SectionID, Method) values
    ('CHE', 'Photometric'), ('CHE', 'Glucose oxidase'), ('CHE', 'Enzymatic'), ('CHE', 'Jaffe'),
    ('HEM', 'Impedance and flow cytometry'), ('HEM', 'Cyanmethemoglobin'), ('', 'Manual');

insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, SupExamID, Operator) values
    ('WBC', 'White Blood Cells', 'HEM', '7', '1', 'Impedance', 'EDTA blood', 'EDT', 'CBC', '*'),
    ('RBC', 'Red Blood Cells', 'HEM', '7', '1', 'Impedance', 'EDTA blood', 'EDT', 'CBC', '*'),
    ('HCT', 'Hematocrit', 'HEM', '7', '1', 'Calculated', 'EDTA blood', 'EDT', 'CBC', '*'),
    ('PLT', 'Platelets', 'HEM', '7', '1', 'Impedance', 'EDTA blood', 'EDT', 'CBC', '*');
update tbLabExam set Operator = '*' where Code = 'HGB';

insert into tbLabExamNValues (Code, sNValue, sMin, sMax, sUnit, CNValue, CMin, CMax, CUnit, Factor) values
    ('FBS', '3.9 - 6.1', '3.9', '6.1', 'mmol/L', '70 - 110', '70', '110', 'mg/dL', '18'),
    ('CREA', '53 - 115', '53', '115', 'umol/L', '0.6 - 1.3', '0.6', '1.3', 'mg/dL', '0.0113'),
    ('BUA', '0.15 - 0.45', '0.15', '0.45', 'mmol/L', '2.5 - 7.5', '2.5', '7.5', 'mg/dL', '0.0595'),
    ('HGB', '120 - 160', '120', '160', 'g/L', '12 - 16', '12', '16', 'g/dL', '0.1'),
    ('WBC', '4.5 - 11.0', '4.5', '11.0', 'x10^9/L', '4500 - 11000', '4500', '11000', '/uL', '1000'),
    ('RBC', '4.2 - 5.4', '4.2', '5.4', 'x10^12/L', '4.2 - 5.4', '4.2', '5.4', 'x10^6/uL', '1'),
    ('HCT', '0.37 - 0.47', '0.37', '0.47', 'L/L', '37 - 47', '37', '47', '%', '100'),
    ('PLT', '150 - 400', '150', '400', 'x10^9/L', '150000 - 400000', '150000', '400000', '/uL', '1000');

insert into tbLabInstrumentNValues (InstrumentID, Code, sNValue, sMin, sMax, sUnit, CNValue, CMin, CMax, CUnit, Factor) values
    ('INS-C311', 'FBS', '4.1 - 5.9', '4.1', '5.9', 'mmol/L', '74 - 106', '74', '106', 'mg/dL', '18');

insert into tbLabReagentNValues (ExamCode, ReagentCode, MaleMinValue, MaleMaxValue, FemaleMinValue, FemaleMaxValue, SIUnit) values
    ('FBS', 'RG-GLU', '4.1', '5.9', '4.1', '5.9', 'mmol/L'),
    ('CREA', 'RG-CREA', '62', '115', '53', '97', 'umol/L');

insert into tbLabAgeNValues (ExamCode, AgeOrder, Age, RangeValue, MinValue, MaxValue, Unit, CRangeValue, CMinValue, CMaxValue, ConversionUnit, ConversionFactor) values
    ('HGB', 1, 'Newborn', '145 - 225', '145', '225', 'g/L', '14.5 - 22.5', '14.5', '22.5', 'g/dL', '0.1'),
    ('HGB', 2, 'Child (1-12 years)', '110 - 145', '110', '145', 'g/L', '11 - 14.5', '11', '14.5', 'g/dL', '0.1'),
    ('HGB', 3, 'Adult', '120 - 160', '120', '160', 'g/L', '12 - 16', '12', '16', 'g/dL', '0.1');

-- The complete blood count's saved result, as the haematology analyser delivered it.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType,
                          EmployeeCode, SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'HEM', 'P', '7', 'MT-0101', '2024-05-06 08:40:00',
       '2024-05-06 08:45:00', 'H-24-0419'
  from tbLabRequest where ExamCode = 'CBC';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks, AccessionNum, Method, InstrumentID)
select RequestNum, '2024-05-06 08:45:00', '2024-05-06 08:40:00', '2024-05-06 09:12:00', '2024-05-06 09:15:00', '',
       'H-24-0419', 'Impedance and flow cytometry', 'INS-XN550'
  from tbLabRequest where ExamCode = 'CBC';
insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate, RowNum, sNValues, sMin, sMax,
                                CResult, cNValues, CUnit, CMin, CMax, Factor, FormType, EmployeeCode)
select r.RequestNum, v.Code, v.Result, v.Unit, '2024-05-06 09:12:00', v.RowNum, n.sNValue, n.sMin, n.sMax,
       v.CResult, n.CNValue, n.CUnit, n.CMin, n.CMax, n.Factor, '7', 'MT-0101'
  from tbLabRequest r,
       (select 1 as RowNum, 'WBC' as Code, '7.8' as Result, 'x10^9/L' as Unit, '7800' as CResult
        union all select 2, 'RBC', '4.62', 'x10^12/L', '4.62'
        union all select 3, 'HCT', '0.41', 'L/L', '41'
        union all select 4, 'PLT', '265', 'x10^9/L', '265000') v
  join tbLabExamNValues n on n.Code = v.Code
 where r.ExamCode = 'CBC';

-- Two earlier blood chemistry panels of the chemistry panel's patient, both verified.
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType)
select v.RequestNum, r.HospNum, v.IdNum, 'CHEM', v.RefNum, v.RequestDate, 'O'
  from tbLabRequest r,
       (select 'R-0901' as RequestNum, 'O-24-0051' as IdNum, 'CS-23001' as RefNum, '2024-01-10 07:40:00' as RequestDate
        union all select 'R-0902', 'O-24-0388', 'CS-23050', '2024-03-15 08:05:00') v
 where r.ExamCode = 'CHEM';
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType,
                          EmployeeCode, SampleSubmitted, LRADate, AccessionNum, Verified, VerifiedBy, VerifyDate)
select RequestNum, HospNum, IdNum, 'CHEM', RefNum, 'CHE', 'P', '1', 'MT-0102', RequestDate, RequestDate,
       'C-' || substr(RequestNum, 3), 1, 'MT-0102', datetime(RequestDate, '+3 hours')
  from tbLabRequest where RequestNum in ('R-0901', 'R-0902');
insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate, VerifyDate, RowNum, sNValues, sMin, sMax,
                                CResult, cNValues, CUnit, CMin, CMax, Factor, FormType, EmployeeCode)
select v.RequestNum, v.Code, v.Result, n.sUnit, datetime(r.RequestDate, '+2 hours'), datetime(r.RequestDate, '+3 hours'),
       v.RowNum, n.sNValue, n.sMin, n.sMax, v.CResult, n.CNValue, n.CUnit, n.CMin, n.CMax, n.Factor, '1', 'MT-0102'
  from (select 'R-0901' as RequestNum, 1 as RowNum, 'FBS' as Code, '5.2' as Result, '93.6' as CResult
        union all select 'R-0901', 2, 'CREA', '88', '0.9944'
        union all select 'R-0901', 3, 'BUA', '0.32', '5.3782'
        union all select 'R-0902', 1, 'FBS', '6.4', '115.2'
        union all select 'R-0902', 2, 'CREA', '97', '1.0961'
        union all select 'R-0902', 3, 'BUA', '0.41', '6.8908') v
  join tbLabRequest r on r.RequestNum = v.RequestNum
  join tbLabExamNValues n on n.Code = v.Code;

-- Normal-value sets and result templates offered by the exam search.
insert into tbLabNValueSets (SetCode, ExamCode, ReagentCode, sNValue, sMin, sMax, sUnit, CNValue, CMin, CMax, CUnit, Factor) values
    ('NV-FBS-1', 'FBS', 'RG-GLU', '3.9 - 6.1', '3.9', '6.1', 'mmol/L', '70 - 110', '70', '110', 'mg/dL', '18'),
    ('NV-FBS-2', 'FBS', 'RG-GLU', '4.1 - 5.9', '4.1', '5.9', 'mmol/L', '74 - 106', '74', '106', 'mg/dL', '18'),
    ('NV-CREA-1', 'CREA', 'RG-CREA', '53 - 115', '53', '115', 'umol/L', '0.6 - 1.3', '0.6', '1.3', 'mg/dL', '0.0113');
insert into tbLabInterpretation (ExamCode, SortOrder, Interpretation) values
    ('FBS', 1, 'Hemolyzed sample, please repeat'),
    ('FBS', 2, 'Above linearity, diluted 1:2'),
    ('CREA', 1, 'Lipemic sample');

-- The blood chemistry panel's reagent: the glucose kit, one test per panel.
insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity) values ('CHEM', 'RG-GLU', 'LAB-CHEM', 1);
update tbLabExam set WithReagent = 1 where Code = 'CHEM';

-- Reagent use: the items each examination's reagents take for one test.
insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values
    ('APTT', 'RG-APTT', 'RG-APTT', 0.1),
    ('APTT', 'RG-APTT', 'CUV-CA600', 1),
    ('APTT', 'RG-CACL', 'RG-CACL', 0.1),
    ('APTT', 'RG-CACL', 'CUV-CA600', 1),
    ('UA', 'RG-UA', 'RG-UA', 1),
    ('UA', 'RG-UA', 'TUBE-URINE', 1),
    ('HBSAG', 'RG-HBSAG', 'RG-HBSAG', 1),
    ('FBS', 'RG-GLU', 'RG-GLU', 1),
    ('CREA', 'RG-CREA', 'RG-CREA', 1),
    ('CHEM', 'RG-GLU', 'RG-GLU', 1);

-- Fixed-field results (frmNormalRange) and the ANA panel (frmANAPanel): an examination for each
-- kind of fixed layout, with a request each (R-0201 onwards, in the order of the layouts: open
-- each with the layout index of its own kind), and a thyroid panel already saved, which reopens
-- in its own layout whatever index the host passes.
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, WithReagent) values
    ('PROTIME', 'Prothrombin Time with INR', 'HEM', 'H', 'X', 'Clotting (optical)', 'Citrated plasma', 'CIT', 0),
    ('BTCT',    'Bleeding and Clotting Time', 'HEM', 'H', 'X', 'Ivy and Lee-White', 'Capillary blood', 'CAP', 0),
    ('ASOQ',    'ASO (Quantitative)', 'SER', 'H', 'X', 'Turbidimetry', 'Serum', 'SER', 0),
    ('HBA1C',   'Glycated Hemoglobin (HbA1c)', 'CHE', 'H', 'X', 'HPLC', 'EDTA blood', 'EDT', 0),
    ('CA125',   'CA 125', 'CHE', 'H', 'X', 'CLIA', 'Serum', 'SER', 0),
    ('AFP',     'Alpha-Fetoprotein', 'CHE', 'H', 'X', 'CLIA', 'Serum', 'SER', 0),
    ('BHCG',    'Beta HCG (Quantitative)', 'CHE', 'H', 'X', 'CLIA', 'Serum', 'SER', 0),
    ('TFT',     'Thyroid Function Tests', 'CHE', 'H', 'X', 'CLIA', 'Serum', 'SER', 0),
    ('LHFSH',   'LH, FSH and Prolactin', 'CHE', 'H', 'X', 'CLIA', 'Serum', 'SER', 0),
    ('PSA',     'Prostate Specific Antigen (Total and Free)', 'CHE', 'H', 'X', 'CLIA', 'Serum', 'SER', 0),
    ('FERRITIN', 'Ferritin', 'CHE', 'H', 'X', 'CLIA', 'Serum', 'SER', 0);

insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
select printf('R-%04d', 200 + e.n), printf('%06d', 101 + (e.n - 1) % 5), printf('O-24-%04d', 1200 + e.n), e.Code,
       printf('CS-%05d', 24300 + (e.n - 1) / 3), datetime('2024-05-07 08:00:00', printf('+%d minutes', 9 * e.n)),
       'O', 'D001', 'P001'
  from (select column1 as n, column2 as Code
          from (values (1, 'PROTIME'), (2, 'COOMBS'), (3, 'BTCT'), (4, 'ASOQ'), (5, 'HBA1C'), (6, 'CA125'),
                       (7, 'AFP'), (8, 'BHCG'), (9, 'TFT'), (10, 'LHFSH'), (11, 'PSA'), (12, 'FERRITIN'),
                       (13, 'ANAP'))) e;

insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate)
select r.RequestNum, r.HospNum, r.IdNum, r.ExamCode, r.RefNum, 'CHE', 'H', 'X', 'MT-0101', '2024-05-07 09:10:00',
       '2024-05-07 11:30:00'
  from tbLabRequest r where r.ExamCode = 'TFT';
insert into tbLabResultNormalRange (RequestNum, Patient, Control, Activity, INR, Report, Direct, Indirect, Bleeding,
                                    Clotting, FormType, TUptake, T3, T4, FTI, PBI, TSH, FT4, LH, FSH, Prolactin,
                                    TotalPSA, FreePSA)
select r.RequestNum, '', '', '', '', '', '', '', '', '', '8', '0.98', '1.35', '7.20', '7.1', '5.6', '2.40', '1.12',
       '', '', '', '', ''
  from tbLabRequest r where r.ExamCode = 'TFT';

-- Coagulation, typhoid dot test, blood gas, crossmatching and antiphospholipid panel
-- (frmAPTT, frmTyphidot, frmABG, frmCrossmatching, frmAPAS): the examinations whose codes choose
-- a layout (84 and 516 the INR and percent activity, 207 the mixing study, 3 the crossmatch read
-- as a result), a request for each of them and for the examinations above (R-0501 onwards), the
-- blood-gas normal values, the typhoid dot test's reagent, and a prothrombin time already saved.
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, WithReagent) values
    ('84',  'Prothrombin Time (PT/INR)', 'HEM', 'H', '0', 'Clotting (optical)', 'Citrated plasma', 'CIT', 0),
    ('516', 'Prothrombin Time and INR (Manual)', 'HEM', 'H', '1', 'Tilt tube', 'Citrated plasma', 'CIT', 0),
    ('207', 'APTT with Mixing Study', 'HEM', 'H', 'A', 'Clotting (optical)', 'Citrated plasma', 'CIT', 0),
    ('3',   'Crossmatching (Compatibility Result)', 'BB', 'X', '1', 'Tube', 'EDTA blood', 'EDT', 0);

insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
select printf('R-%04d', 500 + e.n), printf('%06d', 101 + (e.n - 1) % 5), printf('O-24-%04d', 1500 + e.n), e.Code,
       printf('CS-%05d', 24500 + (e.n - 1) / 3), datetime('2024-05-08 08:00:00', printf('+%d minutes', 11 * e.n)),
       'O', 'D001', 'P001'
  from (select column1 as n, column2 as Code
          from (values (1, 'APTT'), (2, '84'), (3, '516'), (4, '207'), (5, 'TYPHI'), (6, 'ABG'), (7, 'XM'),
                       (8, 'ABORH'), (9, '3'), (10, 'APAS'), (11, '84'))) e;

insert into tbLabABGValues (ValueSet, BoxIndex, ResultValue) values
    ('1', '15', '7.35 - 7.45'),
    ('1', '16', '35 - 45 mmHg'),
    ('1', '17', '80 - 100 mmHg'),
    ('1', '18', '22 - 26 mmol/L'),
    ('1', '19', '-2 - +2 mmol/L'),
    ('1', '20', '95 - 100%'),
    ('1', '21', '16 - 22 ml/dl');

insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity) values ('TYPHI', 'RG-TYPHI', 'LAB-SERO', 1);
update tbLabExam set WithReagent = 1 where Code = 'TYPHI';
insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values ('TYPHI', 'RG-TYPHI', 'RG-TYPHI', 1);

-- R-0511, a prothrombin time with INR saved and signed off, reopens with its values.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'HEM', 'H', '0', 'MT-0102', '2024-05-08 09:05:00',
       '2024-05-08 09:10:00', 'C-24-0511'
  from tbLabRequest where RequestNum = 'R-0511';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks, AccessionNum, Method)
values ('R-0511', '2024-05-08 09:10:00', '2024-05-08 09:05:00', '2024-05-08 10:02:00', '2024-05-08 10:00:00',
        'Sample slightly hemolyzed', 'C-24-0511', 'Clotting (optical)');
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result20)
values ('R-0511', 'Clotting (optical)', '12.5', '14.1', '', '', '', '1.15', '86', 'Sample slightly hemolyzed',
        '2024-05-08 10:00:00');

-- Pick lists of the microscopy windows' finding fields (Lab_Load_UrinalysisValues,
-- Lab_Load_FecalysisValues, Lab_Load_SemenAnalysisValues): by field index, the usual findings
-- (mode 0) before the further ones (mode 1).
insert into tbLabPickListValues (ListName, ListKey, Mode, SortOrder, Value) values
    ('Urinalysis', '0', '0', 1, 'Yellow'),
    ('Urinalysis', '0', '0', 2, 'Light Yellow'),
    ('Urinalysis', '0', '0', 3, 'Straw'),
    ('Urinalysis', '0', '0', 4, 'Dark Yellow'),
    ('Urinalysis', '0', '1', 1, 'Amber'),
    ('Urinalysis', '0', '1', 2, 'Orange'),
    ('Urinalysis', '0', '1', 3, 'Red'),
    ('Urinalysis', '0', '1', 4, 'Brown'),
    ('Urinalysis', '0', '1', 5, 'Colorless'),
    ('Urinalysis', '1', '0', 1, 'Clear'),
    ('Urinalysis', '1', '0', 2, 'Slightly Turbid'),
    ('Urinalysis', '1', '0', 3, 'Turbid'),
    ('Urinalysis', '1', '1', 1, 'Hazy'),
    ('Urinalysis', '1', '1', 2, 'Cloudy'),
    ('Urinalysis', '2', '0', 1, '5.0'),
    ('Urinalysis', '2', '0', 2, '5.5'),
    ('Urinalysis', '2', '0', 3, '6.0'),
    ('Urinalysis', '2', '0', 4, '6.5'),
    ('Urinalysis', '2', '0', 5, '7.0'),
    ('Urinalysis', '2', '0', 6, '7.5'),
    ('Urinalysis', '2', '0', 7, '8.0'),
    ('Urinalysis', '2', '1', 1, '8.5'),
    ('Urinalysis', '2', '1', 2, '9.0'),
    ('Urinalysis', '3', '0', 1, '1.005'),
    ('Urinalysis', '3', '0', 2, '1.010'),
    ('Urinalysis', '3', '0', 3, '1.015'),
    ('Urinalysis', '3', '0', 4, '1.020'),
    ('Urinalysis', '3', '0', 5, '1.025'),
    ('Urinalysis', '3', '0', 6, '1.030'),
    ('Urinalysis', '3', '1', 1, '1.000'),
    ('Urinalysis', '3', '1', 2, '1.035'),
    ('Urinalysis', '4', '0', 1, 'Negative'),
    ('Urinalysis', '4', '0', 2, 'Trace'),
    ('Urinalysis', '4', '0', 3, '1+'),
    ('Urinalysis', '4', '0', 4, '2+'),
    ('Urinalysis', '4', '0', 5, '3+'),
    ('Urinalysis', '5', '0', 1, 'Negative'),
    ('Urinalysis', '5', '0', 2, 'Positive'),
    ('Urinalysis', '6', '0', 1, 'Normal'),
    ('Urinalysis', '6', '0', 2, '0.2 mg/dL'),
    ('Urinalysis', '6', '0', 3, '1.0 mg/dL'),
    ('Urinalysis', '6', '1', 1, '2.0 mg/dL'),
    ('Urinalysis', '6', '1', 2, '4.0 mg/dL'),
    ('Urinalysis', '6', '1', 3, '8.0 mg/dL'),
    ('Urinalysis', '7', '0', 1, 'Negative'),
    ('Urinalysis', '7', '0', 2, 'Trace'),
    ('Urinalysis', '7', '0', 3, '1+'),
    ('Urinalysis', '7', '0', 4, '2+'),
    ('Urinalysis', '7', '0', 5, '3+'),
    ('Urinalysis', '7', '1', 1, '4+'),
    ('Urinalysis', '8', '0', 1, 'Negative'),
    ('Urinalysis', '8', '0', 2, 'Trace'),
    ('Urinalysis', '8', '0', 3, '1+'),
    ('Urinalysis', '8', '0', 4, '2+'),
    ('Urinalysis', '8', '0', 5, '3+'),
    ('Urinalysis', '8', '1', 1, '4+'),
    ('Urinalysis', '9', '0', 1, 'Negative'),
    ('Urinalysis', '9', '0', 2, 'Trace'),
    ('Urinalysis', '9', '0', 3, '1+'),
    ('Urinalysis', '9', '0', 4, '2+'),
    ('Urinalysis', '9', '0', 5, '3+'),
    ('Urinalysis', '10', '0', 1, 'Negative'),
    ('Urinalysis', '10', '0', 2, 'Trace'),
    ('Urinalysis', '10', '0', 3, '1+'),
    ('Urinalysis', '10', '0', 4, '2+'),
    ('Urinalysis', '10', '0', 5, '3+'),
    ('Urinalysis', '11', '0', 1, 'Negative'),
    ('Urinalysis', '11', '0', 2, '1+'),
    ('Urinalysis', '11', '0', 3, '2+'),
    ('Urinalysis', '11', '0', 4, '3+'),
    ('Urinalysis', '12', '0', 1, 'None seen'),
    ('Urinalysis', '12', '0', 2, 'Hyaline 0-2/lpf'),
    ('Urinalysis', '12', '1', 1, 'Granular 0-2/lpf'),
    ('Urinalysis', '12', '1', 2, 'WBC casts'),
    ('Urinalysis', '12', '1', 3, 'RBC casts'),
    ('Urinalysis', '12', '1', 4, 'Waxy casts'),
    ('Urinalysis', '13', '0', 1, '0-2/hpf'),
    ('Urinalysis', '13', '0', 2, '2-4/hpf'),
    ('Urinalysis', '13', '0', 3, '4-6/hpf'),
    ('Urinalysis', '13', '1', 1, '6-10/hpf'),
    ('Urinalysis', '13', '1', 2, '10-20/hpf'),
    ('Urinalysis', '13', '1', 3, '20-50/hpf'),
    ('Urinalysis', '13', '1', 4, 'TNTC'),
    ('Urinalysis', '14', '0', 1, 'Rare'),
    ('Urinalysis', '14', '0', 2, 'Few'),
    ('Urinalysis', '14', '0', 3, 'Moderate'),
    ('Urinalysis', '14', '1', 1, 'Many'),
    ('Urinalysis', '15', '0', 1, 'None seen'),
    ('Urinalysis', '15', '0', 2, 'Few'),
    ('Urinalysis', '15', '0', 3, 'Moderate'),
    ('Urinalysis', '15', '1', 1, 'Many'),
    ('Urinalysis', '16', '0', 1, 'None seen'),
    ('Urinalysis', '16', '0', 2, 'Calcium oxalate (few)'),
    ('Urinalysis', '16', '0', 3, 'Amorphous urates'),
    ('Urinalysis', '16', '1', 1, 'Uric acid'),
    ('Urinalysis', '16', '1', 2, 'Triple phosphate'),
    ('Urinalysis', '16', '1', 3, 'Calcium carbonate'),
    ('Urinalysis', '16', '1', 4, 'Cystine'),
    ('Urinalysis', '17', '0', 1, 'None seen'),
    ('Urinalysis', '17', '0', 2, 'Few'),
    ('Urinalysis', '17', '0', 3, 'Moderate'),
    ('Urinalysis', '17', '1', 1, 'Many'),
    ('Urinalysis', '18', '0', 1, 'None seen'),
    ('Urinalysis', '18', '0', 2, 'Few'),
    ('Urinalysis', '18', '0', 3, 'Moderate'),
    ('Urinalysis', '18', '1', 1, 'Many'),
    ('Urinalysis', '19', '0', 1, 'None seen'),
    ('Urinalysis', '19', '0', 2, 'Few'),
    ('Urinalysis', '19', '1', 1, 'Moderate'),
    ('Urinalysis', '19', '1', 2, 'Many'),
    ('Urinalysis', '19', '1', 3, 'Budding yeast'),
    ('Urinalysis', '19', '1', 4, 'Pseudohyphae'),
    ('Urinalysis', '20', '0', 1, '0-2/hpf'),
    ('Urinalysis', '20', '0', 2, '2-5/hpf'),
    ('Urinalysis', '20', '0', 3, '5-10/hpf'),
    ('Urinalysis', '20', '1', 1, '10-20/hpf'),
    ('Urinalysis', '20', '1', 2, '20-50/hpf'),
    ('Urinalysis', '20', '1', 3, 'TNTC'),
    ('Urinalysis', '20', '1', 4, 'Clumps'),
    ('Fecalysis', '0', '0', 1, 'Brown'),
    ('Fecalysis', '0', '0', 2, 'Yellow'),
    ('Fecalysis', '0', '0', 3, 'Light Brown'),
    ('Fecalysis', '0', '0', 4, 'Dark Brown'),
    ('Fecalysis', '0', '1', 1, 'Greenish'),
    ('Fecalysis', '0', '1', 2, 'Black'),
    ('Fecalysis', '0', '1', 3, 'Red'),
    ('Fecalysis', '0', '1', 4, 'Clay-colored'),
    ('Fecalysis', '1', '0', 1, 'Formed'),
    ('Fecalysis', '1', '0', 2, 'Semi-formed'),
    ('Fecalysis', '1', '0', 3, 'Soft'),
    ('Fecalysis', '1', '1', 1, 'Mushy'),
    ('Fecalysis', '1', '1', 2, 'Watery'),
    ('Fecalysis', '1', '1', 3, 'Hard'),
    ('Fecalysis', '1', '1', 4, 'Mucoid'),
    ('Fecalysis', '2', '0', 1, '6.0'),
    ('Fecalysis', '2', '0', 2, '6.5'),
    ('Fecalysis', '2', '0', 3, '7.0'),
    ('Fecalysis', '2', '0', 4, '7.5'),
    ('Fecalysis', '2', '1', 1, '5.5'),
    ('Fecalysis', '2', '1', 2, '8.0'),
    ('Fecalysis', '3', '0', 1, 'Negative'),
    ('Fecalysis', '3', '0', 2, 'Positive'),
    ('Fecalysis', '4', '0', 1, '0-2/hpf'),
    ('Fecalysis', '4', '0', 2, '2-5/hpf'),
    ('Fecalysis', '4', '1', 1, '5-10/hpf'),
    ('Fecalysis', '4', '1', 2, '10-20/hpf'),
    ('Fecalysis', '4', '1', 3, 'TNTC'),
    ('Fecalysis', '5', '0', 1, '0-2/hpf'),
    ('Fecalysis', '5', '0', 2, '2-5/hpf'),
    ('Fecalysis', '5', '1', 1, '5-10/hpf'),
    ('Fecalysis', '5', '1', 2, '10-20/hpf'),
    ('Fecalysis', '5', '1', 3, 'TNTC'),
    ('Fecalysis', '6', '0', 1, 'Few'),
    ('Fecalysis', '6', '0', 2, 'Moderate'),
    ('Fecalysis', '6', '1', 1, 'Many'),
    ('Fecalysis', '7', '0', 1, 'None seen'),
    ('Fecalysis', '7', '0', 2, 'Few'),
    ('Fecalysis', '7', '1', 1, 'Moderate'),
    ('Fecalysis', '7', '1', 2, 'Many'),
    ('Fecalysis', '8', '0', 1, 'None seen'),
    ('Fecalysis', '8', '0', 2, 'Few'),
    ('Fecalysis', '8', '1', 1, 'Moderate'),
    ('Fecalysis', '8', '1', 2, 'Many'),
    ('Fecalysis', '9', '0', 1, 'None seen'),
    ('Fecalysis', '9', '1', 1, 'Cysts seen'),
    ('Fecalysis', '9', '1', 2, 'Trophozoites seen'),
    ('Fecalysis', '10', '0', 1, 'None seen'),
    ('Fecalysis', '10', '1', 1, 'Ova seen'),
    ('Fecalysis', '11', '0', 1, 'None seen'),
    ('Fecalysis', '11', '1', 1, 'Rare'),
    ('Fecalysis', '11', '1', 2, 'Few'),
    ('Fecalysis', '11', '1', 3, 'Moderate'),
    ('Fecalysis', '11', '1', 4, 'Many'),
    ('Fecalysis', '12', '0', 1, 'None seen'),
    ('Fecalysis', '12', '1', 1, 'Rare'),
    ('Fecalysis', '12', '1', 2, 'Few'),
    ('Fecalysis', '12', '1', 3, 'Moderate'),
    ('Fecalysis', '12', '1', 4, 'Many'),
    ('Fecalysis', '13', '0', 1, 'None seen'),
    ('Fecalysis', '13', '1', 1, 'Rare'),
    ('Fecalysis', '13', '1', 2, 'Few'),
    ('Fecalysis', '13', '1', 3, 'Moderate'),
    ('Fecalysis', '13', '1', 4, 'Many'),
    ('Fecalysis', '14', '0', 1, 'None seen'),
    ('Fecalysis', '14', '1', 1, 'Rare'),
    ('Fecalysis', '14', '1', 2, 'Few'),
    ('Fecalysis', '14', '1', 3, 'Moderate'),
    ('Fecalysis', '14', '1', 4, 'Many'),
    ('Fecalysis', '15', '0', 1, 'None seen'),
    ('Fecalysis', '15', '1', 1, 'Rare'),
    ('Fecalysis', '15', '1', 2, 'Few'),
    ('Fecalysis', '15', '1', 3, 'Moderate'),
    ('Fecalysis', '15', '1', 4, 'Many'),
    ('Fecalysis', '16', '0', 1, 'None seen'),
    ('Fecalysis', '16', '1', 1, 'Rare'),
    ('Fecalysis', '16', '1', 2, 'Few'),
    ('Fecalysis', '16', '1', 3, 'Moderate'),
    ('Fecalysis', '16', '1', 4, 'Many'),
    ('SemenAnalysis', '0', '0', 1, '1.5 mL'),
    ('SemenAnalysis', '0', '0', 2, '2.0 mL'),
    ('SemenAnalysis', '0', '0', 3, '2.5 mL'),
    ('SemenAnalysis', '0', '0', 4, '3.0 mL'),
    ('SemenAnalysis', '0', '0', 5, '3.5 mL'),
    ('SemenAnalysis', '0', '0', 6, '4.0 mL'),
    ('SemenAnalysis', '0', '0', 7, '5.0 mL'),
    ('SemenAnalysis', '0', '1', 1, 'Less than 1.5 mL'),
    ('SemenAnalysis', '0', '1', 2, 'More than 5.0 mL'),
    ('SemenAnalysis', '1', '0', 1, 'Grayish white'),
    ('SemenAnalysis', '1', '0', 2, 'Whitish'),
    ('SemenAnalysis', '1', '0', 3, 'Opalescent'),
    ('SemenAnalysis', '1', '1', 1, 'Yellowish'),
    ('SemenAnalysis', '1', '1', 2, 'Reddish brown'),
    ('SemenAnalysis', '2', '0', 1, 'Homogeneous'),
    ('SemenAnalysis', '2', '0', 2, 'Opaque'),
    ('SemenAnalysis', '2', '1', 1, 'Translucent'),
    ('SemenAnalysis', '2', '1', 2, 'Clumped'),
    ('SemenAnalysis', '3', '0', 1, 'Normal'),
    ('SemenAnalysis', '3', '1', 1, 'Increased'),
    ('SemenAnalysis', '3', '1', 2, 'Decreased'),
    ('SemenAnalysis', '4', '0', 1, 'Complete within 30 minutes'),
    ('SemenAnalysis', '4', '0', 2, 'Complete within 60 minutes'),
    ('SemenAnalysis', '4', '1', 1, 'Incomplete after 60 minutes'),
    ('SemenAnalysis', '5', '0', 1, '7.2'),
    ('SemenAnalysis', '5', '0', 2, '7.4'),
    ('SemenAnalysis', '5', '0', 3, '7.6'),
    ('SemenAnalysis', '5', '0', 4, '7.8'),
    ('SemenAnalysis', '5', '0', 5, '8.0'),
    ('SemenAnalysis', '5', '1', 1, '6.8'),
    ('SemenAnalysis', '5', '1', 2, '7.0'),
    ('SemenAnalysis', '5', '1', 3, '8.2');

-- Panels on the exam-entry grid: the lipid profile's and the urine chemistry's members with their
-- limits, and the items of the CSF specific format.
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, SupExamID) values
    ('LIP-CHOL', 'Total Cholesterol', 'CHE', 'P', '2', 'Enzymatic', 'Serum', 'SER', 'LIPID'),
    ('LIP-TRIG', 'Triglycerides', 'CHE', 'P', '2', 'Enzymatic', 'Serum', 'SER', 'LIPID'),
    ('LIP-HDL', 'HDL Cholesterol', 'CHE', 'P', '2', 'Direct enzymatic', 'Serum', 'SER', 'LIPID'),
    ('LIP-LDL', 'LDL Cholesterol', 'CHE', 'P', '2', 'Calculated', 'Serum', 'SER', 'LIPID'),
    ('UR-PROT', 'Urine Protein (24-hour)', 'CHE', '9', '1', 'Turbidimetric', '24-hour urine', 'URN', 'URCHEM'),
    ('UR-CREA', 'Urine Creatinine (24-hour)', 'CHE', '9', '1', 'Jaffe', '24-hour urine', 'URN', 'URCHEM');
insert into tbLabExamNValues (Code, sNValue, sMin, sMax, sUnit) values
    ('LIP-CHOL', 'below 5.2', '0', '5.2', 'mmol/L'),
    ('LIP-TRIG', 'below 1.7', '0', '1.7', 'mmol/L'),
    ('LIP-HDL', '1.0 - 1.6', '1.0', '1.6', 'mmol/L'),
    ('LIP-LDL', 'below 3.4', '0', '3.4', 'mmol/L'),
    ('UR-PROT', '0 - 150', '0', '150', 'mg/24 h'),
    ('UR-CREA', '8.8 - 17.7', '8.8', '17.7', 'mmol/24 h');
insert into tbLabExamItems (ExamCode, SortOrder, ItemText) values
    ('CSFCHEM', 1, 'CSF Glucose (mmol/L)'),
    ('CSFCHEM', 2, 'CSF Total Protein (g/L)'),
    ('CSFCHEM', 3, 'CSF Chloride (mmol/L)');

-- Cut-off, threshold, short-form, ANA profile and Widal results (frmWithCutOff). Besides the
-- serology requests above (RPR cut-off, ASO and Anti-HCV threshold, CRP and HBsAg short form,
-- HIV screening, Dengue NS1 and the Widal test), requests R-0301 onwards: the ENA/ANA profile
-- (code 59) with its Anti-dsDNA also requested on the same charge slip, a Toxoplasma IgG index,
-- the Widal test under code 32, and hepatitis A and B markers requested together on one charge
-- slip, which open together. The HIV screening is already saved and verified.
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, SupExamID) values
    ('59',     'ENA/ANA Profile', 'SER', 'P', '5', 'Line immunoassay', 'Serum', 'SER', null),
    ('DSDNA',  'Anti-dsDNA', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('SM',     'Anti-Sm', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('RNP',    'Anti-U1-snRNP', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('SSA',    'Anti-SS-A/Ro', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('SSB',    'Anti-SS-B/La', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('SCL70',  'Anti-Scl-70', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('CENP',   'Anti-Centromere B', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('JO1',    'Anti-Jo-1', 'SER', '5', '5', 'Line immunoassay', 'Serum', 'SER', '59'),
    ('TOXOG',  'Toxoplasma IgG Avidity', 'SER', '5', 'A', 'ELFA', 'Serum', 'SER', null),
    ('32',     'Widal Test (Slide Titration)', 'SER', 'W', '1', 'Slide agglutination', 'Serum', 'SER', null),
    ('HAVIGM', 'Anti-HAV IgM', 'SER', '5', '1', 'CMIA', 'Serum', 'SER', null),
    ('HBEAG',  'HBeAg', 'SER', '5', '1', 'CMIA', 'Serum', 'SER', null);

insert into tbLabExamNValues (Code, sUnit) values
    ('CRP', 'mg/L'), ('HBSAG', 'S/CO'), ('ASO', 'IU/mL'), ('HCV', 'S/CO');

insert into tbLabExamThreshold (ExamCode, BandOrder, LowValue, HighValue, TValue) values
    ('ASO', 1, null, 200, '< 200 IU/mL (normal)'),
    ('ASO', 2, 200, null, '>= 200 IU/mL (elevated)'),
    ('HCV', 1, null, 1.0, '< 1.00 S/CO (non-reactive)'),
    ('HCV', 2, 1.0, null, '>= 1.00 S/CO (reactive)');

insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
values
    ('R-0301', '000103', 'O-24-1401', '59', 'CS-24801', '2024-05-08 08:10:00', 'O', 'D002', 'P002'),
    ('R-0302', '000103', 'O-24-1401', 'DSDNA', 'CS-24801', '2024-05-08 08:10:00', 'O', 'D002', 'P002'),
    ('R-0303', '000101', 'O-24-1402', 'TOXOG', 'CS-24802', '2024-05-08 08:25:00', 'O', 'D001', 'P002'),
    ('R-0304', '000104', 'I-24-0504', '32', 'CS-24803', '2024-05-08 08:40:00', 'I', 'D003', 'P002'),
    ('R-0305', '000102', 'O-24-1405', 'HAVIGM', 'CS-24805', '2024-05-08 09:05:00', 'O', 'D001', 'P002'),
    ('R-0306', '000102', 'O-24-1405', 'HBEAG', 'CS-24805', '2024-05-08 09:05:00', 'O', 'D001', 'P002');

-- The HIV screening, saved and verified.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType,
                          EmployeeCode, SampleSubmitted, LRADate, AccessionNum, Verified, VerifiedBy, VerifyDate)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'SER', 'P', 'V', 'MT-0103', '2024-05-06 10:05:00',
       '2024-05-06 10:10:00', 'S-24-0733', 1, 'MT-0103', '2024-05-06 13:40:00'
  from tbLabRequest where ExamCode = 'HIV';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, EntryMode, Remarks,
                               AccessionNum, Method)
select RequestNum, '2024-05-06 10:10:00', '2024-05-06 10:05:00', '2024-05-06 13:35:00', '2024-05-06 13:30:00', 0,
       'Screening test only; reactive samples are referred for confirmation.', 'S-24-0733',
       'Immunochromatography'
  from tbLabRequest where ExamCode = 'HIV';
insert into tbLabResultCutOff (RequestNum, ItemID, RowNum, FormType, ExamName, PatientValue, CutOffValue, Result,
                               ProfNum, Method, ResultDate)
select RequestNum, 'HIV', 1, 'P', 'HIV 1/2 Antibody Screening', 'NON-REACTIVE', 'NON-REACTIVE', '1.00 S/CO',
       'PC-2024-118', 'Immunochromatography', '2024-05-06 13:35:00'
  from tbLabRequest where ExamCode = 'HIV';

-- A second CSF chemistry request of the first one's patient, already saved: its logbook row, its
-- header and its three items in the first result column.
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
select 'R-0960', HospNum, IdNum, 'CSFCHEM', RefNum, '2024-05-08 08:00:00', PatientType, 'D001', 'P001'
  from tbLabRequest where ExamCode = 'CSFCHEM' and RequestNum <> 'R-0960' order by RequestNum limit 1;
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'CHE', '4', '1', 'MT-0101', '2024-05-08 08:20:00',
       '2024-05-08 08:25:00', 'CSF-24-0031'
  from tbLabRequest where RequestNum = 'R-0960';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks, AccessionNum, Method)
values ('R-0960', '2024-05-08 08:25:00', '2024-05-08 08:20:00', '2024-05-08 09:40:00', '2024-05-08 09:45:00',
        'Clear and colourless', 'CSF-24-0031', 'Photometric');
insert into tbLabResultSpecific (RequestNum, ExamCode, Position, GridNum, ItemText, Result, ResultDate)
values ('R-0960', 'CSFCHEM', 0, 1, 'CSF Glucose (mmol/L)', '3.4', '2024-05-08 09:40:00'),
       ('R-0960', 'CSFCHEM', 1, 1, 'CSF Total Protein (g/L)', '0.32', '2024-05-08 09:40:00'),
       ('R-0960', 'CSFCHEM', 2, 1, 'CSF Chloride (mmol/L)', '122', '2024-05-08 09:40:00');
-- Examinations whose result layout is built from stored markup (FormType "Z"): the blood smear
-- on two tabs with normal values, a bone marrow report in long text, a long-text layout that also
-- names a tab, and a semen screen whose first tab has three normal-value boxes.
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID) values
    ('BMA', 'Bone Marrow Aspirate', 'HEM', 'Z', '1', 'Wright-Giemsa', 'Bone marrow', 'BM'),
    ('RETIC', 'Reticulocyte and Smear Review', 'HEM', 'Z', '2', 'New methylene blue', 'EDTA blood', 'EDT'),
    ('OGTT', 'Oral Glucose Tolerance Test', 'CHE', 'Z', '1', 'Glucose oxidase', 'Serum', 'SER');
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
values ('R-Z001', '000101', 'O-24-0301', 'BMA', 'CS-24301', '2024-05-07 08:00:00', 'O', 'D001', 'P001'),
       ('R-Z002', '000102', 'I-24-0501', 'RETIC', 'CS-24302', '2024-05-07 08:10:00', 'I', 'D002', 'P001'),
       ('R-Z003', '000103', 'O-24-0303', 'OGTT', 'CS-24303', '2024-05-07 08:20:00', 'O', 'D001', 'P001');
insert into tbLab_BuildMyFormat (ResultCode, ResultFormat) values
    ('PBS', '<TITLE>/Cell Line/Findings/Reference|<TABTITLE>/Red Cells/White Cells and Platelets|<FRAME-TEXT>|<TAB>|<TAB>|
^|Size|<NL>|Colour|<NL>|Shape|<NL>|Inclusions|<NL>|<NC>|<NC>|<NC>|<NC>|
^|WBC estimate|<NL>|Differential|<NL>|Platelet estimate|<NL>|'),
    ('BMA', '<TITLE>/Section/Report|<FRAME-TEXTLONG>|
^|Cellularity|<NL>|Erythropoiesis|<NL>|Myelopoiesis|<NL>|Megakaryocytes|<NL>|Impression|<NL>|'),
    ('RETIC', '<TABTITLE>/Review|<FRAME-TEXTLONG>|<TAB>|
^|Reticulocyte count|<NL>|Smear review|<NL>|'),
    ('OGTT', '<TITLE>/Sample/Glucose (mmol/L)/Reference|<TABTITLE>/Curve|<FRAME-TEXT>|<TAB>|
^|Fasting|<NL>|1 hour|<NL>|2 hours|<NL>|<NC>|<NC>|<NC>|');

-- Clinical microscopy (frmStone): R-0004, a kidney stone analysis already saved, reopens with its
-- findings.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'CM', 'H', 'B', 'MT-0102', '2024-05-06 08:10:00',
       '2024-05-06 08:20:00', 'CM-24-0004'
  from tbLabRequest where RequestNum = 'R-0004';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, AccessionNum, Method)
values ('R-0004', '2024-05-06 08:20:00', '2024-05-06 08:10:00', '2024-05-06 11:05:00', '2024-05-06 11:00:00',
        'CM-24-0004', 'Chemical');
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result20)
values ('R-0004', 'Brown, rough', 'Light brown powder', 'Positive', 'Positive', 'Negative', 'Trace', 'Negative',
        'Negative', 'Negative', '6 x 4 mm', 'Calcium oxalate stone');

-- Microbiology (frmGramStain, frmAfb, frmTB): a request for each of the Gram stain, the acid-fast
-- smear and the TB culture (R-0601 onwards), the first of each already saved.
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
select printf('R-%04d', 600 + e.n), printf('%06d', 101 + (e.n - 1) % 5), printf('O-24-%04d', 1600 + e.n), e.Code,
       printf('CS-%05d', 24600 + e.n), datetime('2024-05-09 08:00:00', printf('+%d minutes', 13 * e.n)),
       'O', 'D001', 'P002'
  from (select column1 as n, column2 as Code
          from (values (1, 'GRAM'), (2, 'GRAM'), (3, 'AFB'), (4, 'AFB'), (5, 'TBCULT'), (6, 'TBCULT'))) e;

-- R-0601, a Gram stain of sputum, saved.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'MIC', 'H', 'K', 'MT-0102', '2024-05-09 08:20:00',
       '2024-05-09 10:15:00', 'M-24-0601'
  from tbLabRequest where RequestNum = 'R-0601';
insert into tbLabResultGramStain (RequestNum, Specimen, Result, Pus1, Pus2, Epithelial1, Epithelial2, Organism, Seen,
                                  AFB, Smear, KOH, Remarks, Result2, Result3, Result4)
values ('R-0601', 'Sputum', 'GRAM POSITIVE COCCI IN CLUSTERS', '<10', '>25', 'RARE', 'FEW', '++', 'RARE', '', '',
        'Good quality specimen', '', '', '', 'NO GRAM-NEGATIVE DIPLOCOCCI SEEN');

-- R-0603, an acid-fast smear of two sputum specimens, saved; R-0604 is a new one.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'MIC', 'H', '4', 'MT-0102', '2024-05-09 08:45:00',
       '2024-05-09 09:00:00', 'M-24-0603'
  from tbLabRequest where RequestNum = 'R-0603';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, AccessionNum, Method)
values ('R-0603', '2024-05-09 09:00:00', '2024-05-09 08:45:00', '2024-05-10 11:20:00', '2024-05-10 11:00:00',
        'M-24-0603', 'Ziehl-Neelsen');
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16,
                               Result17, Result18)
values ('R-0603', 'Sputum', '', '', '', '05/08/2024', '05/09/2024', '05/09/2024', 'Second specimen salivary',
        'Ziehl-Neelsen', '2024-05-10 11:00:00', 'Mucopurulent', 'Salivary', '', '1+', '0', '',
        'Positive for acid-fast bacilli', '');

-- The urinalysis reference ranges, male and female, per hpf and per microlitre.
insert into tbLabUrinalysis_RefRange (RangeSetID, RefRange1, RefRange2, RefRange3, RefRange4, RefRange5, RefRange6,
                                      RefRange7, RefRange8, RefRange9, RefRange10, RefRange11, RefRange12,
                                      RefRange13, RefRange14, RefRange15, RefRange16, RefRange17, RefRange18,
                                      RefRange19, RefRange20)
values (1, '0 - 2', '0 - 3', '0 - 3', '0 - 5', '0 - 5', '0 - 7', '0 - 3', '0 - 5', '0 - 1', '0 - 1',
        '0 - 11', '0 - 17', '0 - 17', '0 - 28', '0 - 28', '0 - 39', '0 - 17', '0 - 28', '0 - 6', '0 - 6');

-- Clinical microscopy (frmUrinalysis): R-0005, a urinalysis already saved, reopens with its
-- findings and the ranges saved with it.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'CM', 'H', 'U', 'MT-0102', '2024-05-06 08:15:00',
       '2024-05-06 08:25:00', 'CM-24-0005'
  from tbLabRequest where RequestNum = 'R-0005';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, Remarks, AccessionNum, Method)
values ('R-0005', '2024-05-06 08:25:00', '2024-05-06 08:15:00', '2024-05-06 09:40:00', '2024-05-06 09:30:00',
        'Midstream clean catch', 'CM-24-0005', 'Reagent strip and microscopy');
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16,
                               Result17, Result18, Result19, Result20, Result21, Result22, Result24,
                               Result44, Result45, Result46, Result47, Result48, Result49, Result50, Result51,
                               Result52, Result53)
values ('R-0005', 'Yellow', 'Clear', '6.0', '1.015', 'Negative', 'Negative', 'Normal', 'Negative', 'Negative',
        'Negative', 'Negative', 'Negative', 'None seen', '0 - 2 /hpf', 'Few', 'Few', 'None seen', 'Few', 'Rare',
        'None seen', '1 - 3 /hpf', 'Midstream clean catch', '2024-05-06 09:30:00',
        '0 - 17', '0 - 11', '0 - 17', '0 - 6', '0 - 28', '0 - 3', '0 - 2', '0 - 3', '0 - 1', '0 - 5');

-- Clinical microscopy (frmFecalysis): R-0014, a fecal occult blood test already saved on the
-- fecalysis window, reopens with its findings; R-0013 is a new fecalysis.
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'CM', 'H', 'O', 'MT-0102', '2024-05-06 09:05:00',
       '2024-05-06 10:20:00', 'CM-24-0014'
  from tbLabRequest where RequestNum = 'R-0014';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, Remarks, AccessionNum)
values ('R-0014', '2024-05-06 10:20:00', '2024-05-06 09:05:00', '2024-05-06 10:30:00', 'Repeat after diet',
        'CM-24-0014');
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result18, Result19, Result20, Result21, Result35, Result36)
values ('R-0014', 'Brown', 'Formed', '', 'Positive', '0 - 2', '0 - 1', '', 'None seen', 'NO INTESTINAL PARASITE SEEN',
        '', 'Repeat after diet', '', '05/06/2024', '10:30:00 AM');

-- Body fluid (frmBodyFluid): R-0651, a second CSF analysis of the first CSF request's patient,
-- whose counts came from the haematology analyser; it opens read-only and only prints.
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType)
select 'R-0651', HospNum, IdNum, ExamCode, RefNum, '2024-05-07 08:15:00', PatientType
  from tbLabRequest where ExamCode = 'CSF' and RequestNum like 'R-00%';
insert into tblabinstrumentdlHemaresult (requestnum, ItemID, Result, Unit, InstrumentID, DateReceived)
values ('R-0651', 'WBC', '0.012', '10^9/L', 'XN-550', '2024-05-07 08:40:00');

-- Semen analysis (frmSemenAnalysis): R-0015 is new, with the vitality stain to post; R-0661, a
-- second analysis of the same patient, is already saved and reopens with its findings and times.
insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity) values ('SEMEN', 'RG-EOSIN', 'LAB-CM', 1);
update tbLabExam set WithReagent = 1 where Code = 'SEMEN';
insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values
    ('SEMEN', 'RG-EOSIN', 'RG-EOSIN', 0.5),
    ('SEMEN', 'RG-EOSIN', 'SLIDE-STD', 2);
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
select 'R-0661', HospNum, IdNum, ExamCode, RefNum, '2024-05-07 07:50:00', PatientType, 'D002', 'P002'
  from tbLabRequest where RequestNum = 'R-0015';
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'CM', 'H', 'F', 'MT-0103', '2024-05-07 08:05:00',
       '2024-05-07 09:30:00', 'CM-24-0661'
  from tbLabRequest where RequestNum = 'R-0661';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, AccessionNum, Method, Remarks)
values ('R-0661', '2024-05-07 09:30:00', '2024-05-07 08:05:00', '2024-05-07 09:35:00', 'CM-24-0661', 'Manual', '');
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result13, Result14, Result15, Result16,
                               Result17, Result18, Result19, Result20, Result21, Result22, Result23, Result24,
                               Result25, Result26, Result27, Result28, Result29, Result30, Result31, Result32,
                               Result33, Result35, Result36, Result37)
values ('R-0661', '3.0 mL', 'Grayish white', 'Homogeneous', 'Normal', 'Complete within 30 minutes', '7.8',
        'Masturbation, at the laboratory', '3', '55', '10', '35', '45', '12', '68 million/mL',
        '204 million', '43', '35', '12', 'No agglutination seen', '62% normal forms; few tapered heads',
        '25', '53', '15', '60', '15', '14', '71', '8', '10', '82', '2', '5', '93',
        '07:45 AM', '09:30 AM', '08:15 AM');

-- Sperm count (frmSpermCount, which no format code opens: its format codes choose no window, and
-- it is opened by name): R-0671 for the semen analysis request's patient, new, and R-0672 already
-- saved, with its logbook row, its twelve findings, remarks and method.
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, WithReagent) values
    ('SPERMC', 'Sperm Count', 'CM', 'H', 'C', 'Hemocytometer', 'Semen', 'SMN', 0);
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
select v.RequestNum, r.HospNum, r.IdNum, 'SPERMC', r.RefNum, v.RequestDate, r.PatientType, 'D001', 'P001'
  from (select 'R-0671' as RequestNum, '2024-05-07 09:00:00' as RequestDate
        union all select 'R-0672', '2024-05-07 09:10:00') v
  cross join (select * from tbLabRequest where ExamCode = 'SEMEN' order by RequestNum limit 1) r;
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'CM', 'H', 'C', 'MT-0101', '2024-05-07 09:20:00',
       '2024-05-07 09:25:00', 'CM-24-0672'
  from tbLabRequest where RequestNum = 'R-0672';
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, AccessionNum, Method)
values ('R-0672', '2024-05-07 09:25:00', '2024-05-07 09:20:00', '2024-05-07 10:15:00', '2024-05-07 10:10:00',
        'CM-24-0672', 'Hemocytometer');
insert into tbLabResultHcodes (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8,
                               Result9, Result10, Result11, Result12, Result20)
values ('R-0672', 'Grayish white', 'Characteristic', 'Viscous', '3.0 mL', '60%', '65 million/mL', '70%', '20%',
        '2%', '1%', '3%', '4%', 'Liquefied in 20 minutes');

-- Surgical pathology and cytology (frmHistopath, the format chooser frmBethesda): a renal biopsy
-- (its name in capitals), requests for it, for the surgical pathology and for the Pap smear that
-- the chooser opens in the format picked (R-0701 onwards, with a reader, a physician and a
-- resident), and a surgical pathology report already saved (R-0704).
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, WithReagent) values
    ('RENALBX', 'RENAL BIOPSY', 'PAT', 'H', 'H', 'H&E', 'Tissue', 'TIS', 0);

insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID,
                          ResidentID, ReaderID, PathologistID)
values
    ('R-0701', '000102', 'O-24-1701', 'HISTO', 'CS-24701', '2024-05-09 08:00:00', 'O', 'D001', 'D003', 'P001', 'P001'),
    ('R-0702', '000104', 'I-24-0702', 'RENALBX', 'CS-24702', '2024-05-09 08:20:00', 'I', 'D002', null, 'P002', 'P002'),
    ('R-0703', '000105', 'O-24-1703', 'PAP', 'CS-24703', '2024-05-09 08:40:00', 'O', 'D003', null, 'P001', 'P001'),
    ('R-0704', '000101', 'O-24-1704', 'HISTO', 'CS-24704', '2024-05-09 09:00:00', 'O', 'D001', null, 'P002', 'P002');

insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum, ReaderID)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'PAT', 'H', 'H', 'MT-0101', '2024-05-09 09:15:00',
       '2024-05-10 14:00:00', 'SP-24-0311', 'P002'
  from tbLabRequest where RequestNum = 'R-0704';
insert into tbLabResultHistopath (RequestNum, HistopathNum, Specimen, clinicaldiagnosis, GrossDescription, Diagnosis,
                                  Comments, ResultDate, ReaderID, PhysicianID, Physician, strRequestDate,
                                  samplesubmitted, lratime, ResidentID)
values ('R-0704', 'SP-24-0311', 'Gallbladder',
        'Chronic calculous cholecystitis.',
        'Received is a gallbladder measuring 8.0 x 3.0 x 2.5 cm with a smooth serosa. The wall is 0.3 cm thick; '
        || 'the lumen holds three yellow stones. Sections show a wall with chronic inflammatory cells and '
        || 'Rokitansky-Aschoff sinuses.',
        'Right upper quadrant pain for two months; gallstones on ultrasound.',
        'No dysplasia or malignancy seen.', '2024-05-10 14:05:00', 'P002', 'D001', 'Ramon D. Aquino, MD', '05/09/2024',
        '2024-05-09 09:15:00', '2024-05-10 14:00:00', '');

-- Pap smear in the Bethesda format (frmPapsmear, opened through the chooser): R-0703 above is new;
-- R-0705 was saved (cervical, conventional, satisfactory, negative, with candida and a remark).
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID,
                          ResidentID, ReaderID, PathologistID)
values ('R-0705', '000103', 'O-24-1705', 'PAP', 'CS-24705', '2024-05-09 09:20:00', 'O', 'D002', null, 'P001', 'P001');
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'PAT', 'H', 'P', 'MT-0101', '2024-05-09 09:30:00',
       '2024-05-10 11:00:00', 'CY-24-0142'
  from tbLabRequest where RequestNum = 'R-0705';
insert into tbLabResultPapsmear (RequestNum, CytologyNum, Specimen, SpAdequacy, ResultDate, Remarks, samplesubmitted,
                                 lratime, ReaderID, PhysicianID, Physician, ResidentID)
values ('R-0705', 'CY-24-0142',
        '1|0|1|0|0|1|0|0|0|1|0|0|0|0|0|0|0|0|0|0|0|0|1|0|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0', '||',
        '2024-05-10 11:05:00', 'Treat the candida infection; repeat the smear in one year.', '2024-05-09 09:30:00',
        '2024-05-10 11:00:00', 'P001', 'D002', 'Elena F. Bautista, MD, FPCP', '');

-- Bacteriology (frmMicrobiology): the antibiotics, the panels of the six organism categories by
-- antibiotic group, and the other-culture descriptions of the window's pick lists.
insert into tbLab_BuildMicroTesting (Code, Description) values
    ('AMP', 'Ampicillin'),
    ('AMC', 'Amoxicillin-Clavulanate'),
    ('SAM', 'Ampicillin-Sulbactam'),
    ('TZP', 'Piperacillin-Tazobactam'),
    ('CZO', 'Cefazolin'),
    ('CXM', 'Cefuroxime'),
    ('CRO', 'Ceftriaxone'),
    ('CTX', 'Cefotaxime'),
    ('CAZ', 'Ceftazidime'),
    ('FEP', 'Cefepime'),
    ('FOX', 'Cefoxitin'),
    ('IPM', 'Imipenem'),
    ('MEM', 'Meropenem'),
    ('ATM', 'Aztreonam'),
    ('GEN', 'Gentamicin'),
    ('TOB', 'Tobramycin'),
    ('AMK', 'Amikacin'),
    ('CIP', 'Ciprofloxacin'),
    ('LVX', 'Levofloxacin'),
    ('MXF', 'Moxifloxacin'),
    ('NOR', 'Norfloxacin'),
    ('SXT', 'Trimethoprim-Sulfamethoxazole'),
    ('NIT', 'Nitrofurantoin'),
    ('FOS', 'Fosfomycin'),
    ('TCY', 'Tetracycline'),
    ('DOX', 'Doxycycline'),
    ('CHL', 'Chloramphenicol'),
    ('PEN', 'Penicillin'),
    ('OXA', 'Oxacillin'),
    ('VAN', 'Vancomycin'),
    ('ERY', 'Erythromycin'),
    ('CLI', 'Clindamycin'),
    ('LNZ', 'Linezolid'),
    ('RIF', 'Rifampin'),
    ('CST', 'Colistin'),
    ('DAP', 'Daptomycin'),
    ('TGC', 'Tigecycline'),
    ('AZM', 'Azithromycin');
insert into tbLab_MicrobiologyPanel (PanelKey, Category, GroupID, SortOrder, Code) values
    ('1A01', '1', 'A', 1, 'AMP'),
    ('1A02', '1', 'A', 2, 'CZO'),
    ('1A03', '1', 'A', 3, 'GEN'),
    ('1A04', '1', 'A', 4, 'TOB'),
    ('1B01', '1', 'B', 1, 'AMK'),
    ('1B02', '1', 'B', 2, 'AMC'),
    ('1B03', '1', 'B', 3, 'SAM'),
    ('1B04', '1', 'B', 4, 'TZP'),
    ('1B05', '1', 'B', 5, 'CXM'),
    ('1B06', '1', 'B', 6, 'CRO'),
    ('1B07', '1', 'B', 7, 'CTX'),
    ('1B08', '1', 'B', 8, 'FEP'),
    ('1B09', '1', 'B', 9, 'IPM'),
    ('1B10', '1', 'B', 10, 'MEM'),
    ('1B11', '1', 'B', 11, 'CIP'),
    ('1B12', '1', 'B', 12, 'LVX'),
    ('1B13', '1', 'B', 13, 'SXT'),
    ('1C01', '1', 'C', 1, 'CAZ'),
    ('1C02', '1', 'C', 2, 'ATM'),
    ('1C03', '1', 'C', 3, 'CHL'),
    ('1C04', '1', 'C', 4, 'TCY'),
    ('1U01', '1', 'U', 1, 'NIT'),
    ('1U02', '1', 'U', 2, 'NOR'),
    ('1U03', '1', 'U', 3, 'FOS'),
    ('2A01', '2', 'A', 1, 'CAZ'),
    ('2A02', '2', 'A', 2, 'GEN'),
    ('2A03', '2', 'A', 3, 'TOB'),
    ('2A04', '2', 'A', 4, 'TZP'),
    ('2B01', '2', 'B', 1, 'AMK'),
    ('2B02', '2', 'B', 2, 'FEP'),
    ('2B03', '2', 'B', 3, 'IPM'),
    ('2B04', '2', 'B', 4, 'MEM'),
    ('2B05', '2', 'B', 5, 'CIP'),
    ('2B06', '2', 'B', 6, 'LVX'),
    ('2B07', '2', 'B', 7, 'ATM'),
    ('2C01', '2', 'C', 1, 'CST'),
    ('2U01', '2', 'U', 1, 'NOR'),
    ('3A01', '3', 'A', 1, 'OXA'),
    ('3A02', '3', 'A', 2, 'PEN'),
    ('3A03', '3', 'A', 3, 'ERY'),
    ('3A04', '3', 'A', 4, 'CLI'),
    ('3A05', '3', 'A', 5, 'SXT'),
    ('3B01', '3', 'B', 1, 'VAN'),
    ('3B02', '3', 'B', 2, 'LNZ'),
    ('3B03', '3', 'B', 3, 'DOX'),
    ('3B04', '3', 'B', 4, 'RIF'),
    ('3C01', '3', 'C', 1, 'CHL'),
    ('3C02', '3', 'C', 2, 'CIP'),
    ('3C03', '3', 'C', 3, 'LVX'),
    ('3C04', '3', 'C', 4, 'GEN'),
    ('3U01', '3', 'U', 1, 'NIT'),
    ('3U02', '3', 'U', 2, 'NOR'),
    ('4A01', '4', 'A', 1, 'AMP'),
    ('4A02', '4', 'A', 2, 'PEN'),
    ('4B01', '4', 'B', 1, 'VAN'),
    ('4B02', '4', 'B', 2, 'LNZ'),
    ('4B03', '4', 'B', 3, 'DAP'),
    ('4C01', '4', 'C', 1, 'GEN'),
    ('4C02', '4', 'C', 2, 'ERY'),
    ('4C03', '4', 'C', 3, 'TCY'),
    ('4U01', '4', 'U', 1, 'NIT'),
    ('4U02', '4', 'U', 2, 'CIP'),
    ('4U03', '4', 'U', 3, 'LVX'),
    ('4U04', '4', 'U', 4, 'FOS'),
    ('5A01', '5', 'A', 1, 'ERY'),
    ('5A02', '5', 'A', 2, 'PEN'),
    ('5A03', '5', 'A', 3, 'SXT'),
    ('5B01', '5', 'B', 1, 'CTX'),
    ('5B02', '5', 'B', 2, 'CRO'),
    ('5B03', '5', 'B', 3, 'MEM'),
    ('5B04', '5', 'B', 4, 'LVX'),
    ('5B05', '5', 'B', 5, 'MXF'),
    ('5B06', '5', 'B', 6, 'VAN'),
    ('5B07', '5', 'B', 7, 'TCY'),
    ('5B08', '5', 'B', 8, 'DOX'),
    ('5C01', '5', 'C', 1, 'CHL'),
    ('5C02', '5', 'C', 2, 'RIF'),
    ('5C03', '5', 'C', 3, 'LNZ'),
    ('6A01', '6', 'A', 1, 'CLI'),
    ('6A02', '6', 'A', 2, 'ERY'),
    ('6B01', '6', 'B', 1, 'PEN'),
    ('6B02', '6', 'B', 2, 'AMP'),
    ('6B03', '6', 'B', 3, 'CRO'),
    ('6B04', '6', 'B', 4, 'VAN'),
    ('6B05', '6', 'B', 5, 'CTX'),
    ('6B06', '6', 'B', 6, 'FEP'),
    ('6C01', '6', 'C', 1, 'CHL'),
    ('6C02', '6', 'C', 2, 'LVX'),
    ('6C03', '6', 'C', 3, 'LNZ');
insert into tbLab_BuildCulture (Description) values
    ('Bile'),
    ('Bone marrow aspirate'),
    ('Catheter tip'),
    ('Ear discharge'),
    ('Eye discharge'),
    ('Nasal swab'),
    ('Peritoneal fluid'),
    ('Pleural fluid'),
    ('Pus'),
    ('Synovial fluid'),
    ('Tissue'),
    ('Tracheal aspirate');

-- Bacteriology cultures (frmMicrobiology): R-0611 a new culture; R-0612 a urine culture saved
-- with growth on the Enterics panels, its marks and Tigecycline added by hand to the left panel of
-- group B; R-0613 a sputum culture saved without growth on the Staphylococcus/Enterococcus option.
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
values ('R-0611', '000102', 'O-24-1611', 'CULT', 'CS-24611', '2024-05-09 10:00:00', 'O', 'D001', 'P002'),
       ('R-0612', '000103', 'O-24-1612', 'CULT', 'CS-24612', '2024-05-09 10:10:00', 'O', 'D002', 'P002'),
       ('R-0613', '000105', 'O-24-1613', 'CULT', 'CS-24613', '2024-05-09 10:20:00', 'O', 'D001', 'P002');
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'MIC', 'J', '1', 'MT-0102',
       case RequestNum when 'R-0612' then '2024-05-09 10:30:00' else '2024-05-09 10:40:00' end,
       case RequestNum when 'R-0612' then '2024-05-11 09:00:00' else '2024-05-11 09:30:00' end,
       case RequestNum when 'R-0612' then 'M-24-0612' else 'M-24-0613' end
  from tbLabRequest where RequestNum in ('R-0612', 'R-0613');
insert into tbLabResultHeader (RequestNum, samplesubmitted, DateFinished, ResultDate, AccessionNum)
select RequestNum, SampleSubmitted, LRADate, LRADate, AccessionNum from tbLabLogbook
 where RequestNum in ('R-0612', 'R-0613');
insert into tbLABResultMicrobiologyAdd (RequestNum, AntibioticKey, Code, Antibiotic, Panel, GroupID)
values ('R-0612', '00TGC', 'TGC', 'Tigecycline', '3', 'B');
insert into tbLABResultMicrobiology (RequestNum, AntibioticKey, Culture, Isolate, ResultS, ResultI, ResultR, FormType,
                                     PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen,
                                     FinalTest, FinalSite, FinalOther1, FinalOther2, FinalReport, Others)
select 'R-0612', x.k, '02', 'Escherichia coli, more than 100,000 CFU/mL',
       case when x.Code in ('GEN', 'AMK', 'MEM', 'IPM', 'NIT', 'TGC', 'FEP', 'TZP') then char(252) else '' end,
       case when x.Code in ('CRO', 'CXM') then char(252) else '' end,
       case when x.Code in ('AMP', 'CIP', 'SXT', 'LVX', 'TCY') then char(252) else '' end,
       '0', '1', '01', '', '', '', 'Gram-negative bacilli seen; identification and susceptibility to follow.',
       '', '', '', '', '', '', ''
  from (select PanelKey as k, GroupID as g, Category as c, SortOrder as o, Code from tbLab_MicrobiologyPanel
         where Category in ('1', '2')
        union all select '00TGC', 'B', '1', 99, 'TGC') x
 order by instr('ABCU', x.g), x.c, x.o;
insert into tbLABResultMicrobiology (RequestNum, AntibioticKey, Culture, Isolate, ResultS, ResultI, ResultR, FormType,
                                     PreSpecimen, PreTest, PreSite, PreOther1, PreOther2, PreReport, FinalSpecimen,
                                     FinalTest, FinalSite, FinalOther1, FinalOther2, FinalReport, Others)
select 'R-0613', PanelKey, '6', '', '', '', '', '1', '2', '0', '', '', '',
       'No organism isolated after 24 hours; final report to follow.', '2', '0', '', '', '',
       'No growth after 48 hours of incubation.', ''
  from tbLab_MicrobiologyPanel
 where Category in ('3', '4')
 order by instr('ABCU', GroupID), Category, SortOrder;

-- Culture and sensitivity (frmCS): R-0621, a urine culture not yet entered, and R-0622, a wound
-- culture saved with two organisms and their sensitivity; the result templates of its F9 key.
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
values ('R-0621', '000103', 'O-24-1621', 'CS', 'CS-24621', '2024-05-10 08:10:00', 'O', 'D001', 'P001'),
       ('R-0622', '000105', 'O-24-1622', 'CS', 'CS-24622', '2024-05-10 08:30:00', 'O', 'D002', 'P001');
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select RequestNum, HospNum, IdNum, ExamCode, RefNum, 'MIC', 'J', '2', 'MT-0102', '2024-05-10 08:45:00',
       '2024-05-10 09:00:00', 'MB-24-0622'
  from tbLabRequest where RequestNum = 'R-0622';
insert into tbLabResultCS (RequestNum, ResultDate, Specimen, Organism, ColonyCount, InoculationDate, FinalResult, Remarks,
                           Additional, AccessionNum, samplesubmitted, lratime, Microscopy, Org1, Org2, Org3, Org4, Method,
                           DateFinished, Org1Comments, Org2Comments, Org3Comments, Org4Comments, PusCells, EpithCells,
                           GSReading, KOHReading, UserID)
values ('R-0622', '2024-05-12 14:30:00', 'Wound swab, left leg', 'Growth of two organisms after 48 hours of incubation.',
        '>100,000 CFU/mL', '2024-05-10 00:00:00', 'N', '', 'Repeat culture after a week of treatment.', 'MB-24-0622',
        '2024-05-10 08:45:00', '2024-05-10 09:00:00', '', 'Staphylococcus aureus', 'Pseudomonas aeruginosa', '', '',
        'Kirby-Bauer', '2024-05-12 14:30:00', 'Methicillin-susceptible.', 'Mucoid colonies.', '', '', '', '', '', '',
        'MT-0102');
insert into tbLabResultCSCodes (RequestNum, AntibioticCode, OrgNum, Reference, Reading, Interpretation) values
    ('R-0622', 'OXA', '1', '>=13', '18', 'S'), ('R-0622', 'VAN', '1', '>=15', '19', 'S'),
    ('R-0622', 'ERY', '1', '>=23', '12', 'R'), ('R-0622', 'CLI', '1', '>=21', '17', 'I'),
    ('R-0622', 'SXT', '1', '>=16', '22', 'S*'),
    ('R-0622', 'CAZ', '2', '>=18', '21', 'S'), ('R-0622', 'CIP', '2', '>=21', '16', 'I'),
    ('R-0622', 'GEN', '2', '>=15', '17', 'S'), ('R-0622', 'MEM', '2', '>=19', '25', 'S'),
    ('R-0622', 'TZP', '2', '>=21', '13', 'R');
insert into tbLabResultCSLogs (RequestNum, EmployeeCode, LogDate) values ('R-0622', 'MT-0102', '2024-05-12 14:32:00');
insert into tbLabInterpretation (ExamCode, SortOrder, Interpretation) values
    ('CS', 1, 'No growth after 48 hours of incubation at 35-37 C.'),
    ('CS', 2, 'Mixed growth of skin flora; suggest repeat collection.'),
    ('CS', 3, 'Heavy growth of a single organism; sensitivity to follow.');

-- Panels on the exam-entry grid (frmNVExams), requests R-0401 onwards: hepatitis B markers as a
-- text panel ("2"), serum electrolytes as a numeric panel with limits ("9"), iron studies as a
-- "P" panel of text rows, the flow cytometry lymphocyte subsets (section FLW), the LE cell and
-- sickling studies (section CEL, with result templates for F4), a differential count delivered
-- by the haematology analyser, and a second electrolytes panel already saved.
insert into tbLabSection (SectionID, LabSection) values ('FLW', 'Flow Cytometry'), ('CEL', 'Cell Studies');
insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, Method, Specimen, SpecimenID, SupExamID) values
    ('NVHEP', 'Hepatitis B Markers', 'SER', '2', '1', 'CMIA', 'Serum', 'SER', null),
    ('HBSAG1', 'HBsAg', 'SER', '2', '1', 'CMIA', 'Serum', 'SER', 'NVHEP'),
    ('AHBS1', 'Anti-HBs', 'SER', '2', '1', 'CMIA', 'Serum', 'SER', 'NVHEP'),
    ('AHBC1', 'Anti-HBc (Total)', 'SER', '2', '1', 'CMIA', 'Serum', 'SER', 'NVHEP'),
    ('NVLYTE', 'Serum Electrolytes Panel', 'CHE', '9', '1', 'Ion-selective electrode', 'Serum', 'SER', null),
    ('NA1', 'Sodium', 'CHE', '9', '1', 'Ion-selective electrode', 'Serum', 'SER', 'NVLYTE'),
    ('K1', 'Potassium', 'CHE', '9', '1', 'Ion-selective electrode', 'Serum', 'SER', 'NVLYTE'),
    ('CL1', 'Chloride', 'CHE', '9', '1', 'Ion-selective electrode', 'Serum', 'SER', 'NVLYTE'),
    ('NVIRON', 'Iron Studies', 'CHE', 'P', '3', 'Photometric', 'Serum', 'SER', null),
    ('FE1', 'Serum Iron', 'CHE', 'P', '3', 'Photometric', 'Serum', 'SER', 'NVIRON'),
    ('TIBC1', 'Total Iron Binding Capacity', 'CHE', 'P', '3', 'Photometric', 'Serum', 'SER', 'NVIRON'),
    ('TSAT1', 'Transferrin Saturation', 'CHE', 'P', '3', 'Calculated', 'Serum', 'SER', 'NVIRON'),
    ('NVCD4', 'Lymphocyte Subsets (CD3/CD4/CD8)', 'FLW', 'P', '2', 'Flow cytometry', 'EDTA blood', 'EDT', null),
    ('CD3P', 'CD3+ T cells', 'FLW', 'P', '2', 'Flow cytometry', 'EDTA blood', 'EDT', 'NVCD4'),
    ('CD4P', 'CD4+ T helper cells', 'FLW', 'P', '2', 'Flow cytometry', 'EDTA blood', 'EDT', 'NVCD4'),
    ('CD8P', 'CD8+ T cytotoxic cells', 'FLW', 'P', '2', 'Flow cytometry', 'EDTA blood', 'EDT', 'NVCD4'),
    ('CD4ABS', 'CD4+ absolute count', 'FLW', 'P', '2', 'Flow cytometry', 'EDTA blood', 'EDT', 'NVCD4'),
    ('NVLE', 'LE Cell and Sickling Studies', 'CEL', '2', '1', 'Manual', 'Whole blood', 'WB', null),
    ('LECELL', 'LE Cell Preparation', 'CEL', '2', '1', 'Manual', 'Whole blood', 'WB', 'NVLE'),
    ('SICKL', 'Sickling Test', 'CEL', '2', '1', 'Sodium metabisulphite', 'EDTA blood', 'EDT', 'NVLE'),
    ('NVDIFF', 'Differential Count (Analyser)', 'HEM', '3', '1', 'Flow cytometry', 'EDTA blood', 'EDT', null),
    ('NEUT', 'Neutrophils', 'HEM', '3', '1', 'Flow cytometry', 'EDTA blood', 'EDT', 'NVDIFF'),
    ('LYMPH', 'Lymphocytes', 'HEM', '3', '1', 'Flow cytometry', 'EDTA blood', 'EDT', 'NVDIFF'),
    ('MONO', 'Monocytes', 'HEM', '3', '1', 'Flow cytometry', 'EDTA blood', 'EDT', 'NVDIFF');
insert into tbLabExamNValues (Code, sNValue, sMin, sMax, sUnit) values
    ('NA1', '135 - 145', '135', '145', 'mmol/L'),
    ('K1', '3.5 - 5.0', '3.5', '5.0', 'mmol/L'),
    ('CL1', '98 - 107', '98', '107', 'mmol/L'),
    ('FE1', '10 - 30', '', '', 'umol/L'),
    ('TIBC1', '45 - 72', '', '', 'umol/L'),
    ('TSAT1', '20 - 50', '', '', '%'),
    ('CD3P', '55 - 84', '', '', '%'),
    ('CD4P', '31 - 60', '', '', '%'),
    ('CD8P', '13 - 41', '', '', '%'),
    ('CD4ABS', '410 - 1590', '', '', 'cells/mm3'),
    ('NEUT', '0.40 - 0.70', '', '', 'fraction'),
    ('LYMPH', '0.20 - 0.40', '', '', 'fraction'),
    ('MONO', '0.02 - 0.08', '', '', 'fraction');
insert into tbLabInterpretation (ExamCode, SortOrder, Interpretation) values
    ('HBSAG1', 1, 'REACTIVE'),
    ('HBSAG1', 2, 'NON-REACTIVE'),
    ('LECELL', 1, 'No LE cells seen after two hours of incubation.'),
    ('LECELL', 2, 'LE cells present.'),
    ('SICKL', 1, 'No sickled cells seen.');
insert into tbLabRequest (RequestNum, HospNum, IdNum, ExamCode, RefNum, RequestDate, PatientType, PhysicianID, PathologistID)
values
    ('R-0401', '000101', 'O-24-1801', 'NVHEP', 'CS-24901', '2024-05-10 08:00:00', 'O', 'D001', 'P002'),
    ('R-0402', '000102', 'O-24-1802', 'NVLYTE', 'CS-24902', '2024-05-10 08:10:00', 'O', 'D002', 'P001'),
    ('R-0403', '000103', 'O-24-1803', 'NVIRON', 'CS-24903', '2024-05-10 08:20:00', 'O', 'D001', 'P001'),
    ('R-0404', '000104', 'I-24-0804', 'NVCD4', 'CS-24904', '2024-05-10 08:30:00', 'I', 'D003', 'P001'),
    ('R-0405', '000105', 'O-24-1805', 'NVLE', 'CS-24905', '2024-05-10 08:40:00', 'O', 'D002', 'P001'),
    ('R-0406', '000101', 'O-24-1806', 'NVDIFF', 'CS-24906', '2024-05-10 08:50:00', 'O', 'D001', 'P001'),
    ('R-0407', '000102', 'O-24-1807', 'NVLYTE', 'CS-24907', '2024-05-09 07:30:00', 'O', 'D002', 'P001');

-- R-0406 came from the haematology analyser: its rows as delivered, its logbook row and header.
insert into tblabinstrumentdlHemaresult (requestnum, ItemID, Result, Unit, InstrumentID, DateReceived) values
    ('R-0406', 'NEUT', '0.58', 'fraction', 'XN-550', '2024-05-10 09:20:00'),
    ('R-0406', 'LYMPH', '0.33', 'fraction', 'XN-550', '2024-05-10 09:20:00'),
    ('R-0406', 'MONO', '0.06', 'fraction', 'XN-550', '2024-05-10 09:20:00');
-- R-0407, an electrolytes panel saved with a potassium above its limit and a chloride typed as
-- "<70".
insert into tbLabLogbook (RequestNum, HospNum, IdNum, LabExamId, RefNum, SectionID, FormType, ValueType, EmployeeCode,
                          SampleSubmitted, LRADate, AccessionNum)
select r.RequestNum, r.HospNum, r.IdNum, r.ExamCode, r.RefNum, s.SectionID, e.FormType, e.ValueType, 'MT-0101',
       s.Received, s.Received, s.AccessionNum
  from tbLabRequest r
  join tbLabExam e on e.Code = r.ExamCode
  join (select 'R-0406' as RequestNum, 'HEM' as SectionID, '2024-05-10 09:00:00' as Received, 'H-24-0406' as AccessionNum
        union all select 'R-0407', 'CHE', '2024-05-09 07:45:00', 'C-24-0407') s on s.RequestNum = r.RequestNum;
insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, EntryMode, Remarks,
                               AccessionNum, Method, InstrumentID)
values ('R-0406', '2024-05-10 09:00:00', '2024-05-10 09:00:00', '2024-05-10 09:20:00', '2024-05-10 08:55:00', 0, '',
        'H-24-0406', 'Flow cytometry', 'INS-XN550'),
       ('R-0407', '2024-05-09 07:45:00', '2024-05-09 07:45:00', '2024-05-09 09:30:00', '2024-05-09 07:35:00', 0,
        'Repeat potassium advised', 'C-24-0407', 'Ion-selective electrode', null);
insert into tbLabResultIndividual (RequestNum, ExamCode, RowNum, Result, Unit, LowLimit, HighLimit, NumericResult,
                                   ResultDate)
values ('R-0406', 'NEUT', 1, '0.58', 'fraction', '', '', '', '2024-05-10 09:20:00'),
       ('R-0406', 'LYMPH', 2, '0.33', 'fraction', '', '', '', '2024-05-10 09:20:00'),
       ('R-0406', 'MONO', 3, '0.06', 'fraction', '', '', '', '2024-05-10 09:20:00'),
       ('R-0407', 'NA1', 1, '', 'mmol/L', '135', '145', '139', '2024-05-09 09:30:00'),
       ('R-0407', 'K1', 2, '', 'mmol/L', '3.5', '5', '5.4', '2024-05-09 09:30:00'),
       ('R-0407', 'CL1', 3, '<70', 'mmol/L', '98', '107', '0', '2024-05-09 09:30:00');
