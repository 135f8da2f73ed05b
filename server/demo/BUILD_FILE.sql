-- Demo data: doctors and reagents.
insert into tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title) values
    ('D001', 'Aquino', 'Ramon', 'Dizon', 'MD'),
    ('D002', 'Bautista', 'Elena', 'Flores', 'MD, FPCP'),
    ('D003', 'Castillo', 'Miguel', 'Ramos', 'MD'),
    ('P001', 'De Leon', 'Teresa', 'Manalo', 'MD, FPSP'),
    ('P002', 'Navarro', 'Carlos', 'Uy', 'MD, FPSP');

-- The reagent panel shows a charged reagent by its machine text and finds the reagent again by its
-- name, so each reagent's machine text is its name.
insert into TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values
    ('RG-GLU', 'Glucose GOD-PAP (Cobas c311)', 'Glucose GOD-PAP (Cobas c311)'),
    ('RG-CREA', 'Creatinine Jaffe (Cobas c311)', 'Creatinine Jaffe (Cobas c311)'),
    ('RG-APTT', 'APTT Actin FS (Sysmex CA-600)', 'APTT Actin FS (Sysmex CA-600)'),
    ('RG-CACL', 'Calcium Chloride 0.025 M (Sysmex CA-600)', 'Calcium Chloride 0.025 M (Sysmex CA-600)'),
    ('RG-HBSAG', 'HBsAg Rapid Test Cassette', 'HBsAg Rapid Test Cassette'),
    ('RG-UA', 'Urine Strip 10 parameter (Urisys 1100)', 'Urine Strip 10 parameter (Urisys 1100)');

-- Sign-off dialog and pickers (frmMedTech, frmListMedTech, frmSearchPatho, frmSearchInstrument,
-- frmRemarksInput): the pathologists.
update tbCoDoctor set Pathologist = 1 where DoctorID in ('P001', 'P002');
insert into tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title, Pathologist) values
    ('P003', 'Santos', 'Lourdes', '', 'MD, FPSP', 1);

-- Numeric results with normal values (frmWithNormalValues): the numeric examinations and
-- profiles as the previous-results view reads them, and the profiles' members.
insert into tbcolabexam (LabExamID, LabExam, FormType, ValueType) values
    ('CHEM', 'Blood Chemistry Panel', 'P', '1'),
    ('CBC', 'Complete Blood Count', 'P', '7'),
    ('THYROID', 'Thyroid Panel (FT3, FT4, TSH)', 'P', '8'),
    ('LYTES', 'Serum Electrolytes (Na, K, Cl)', 'P', 'B'),
    ('FBS', 'Fasting Blood Sugar', '1', '1'),
    ('CREA', 'Creatinine', '7', '1'),
    ('BUA', 'Blood Uric Acid', 'B', '1'),
    ('HGB', 'Hemoglobin', '8', '1'),
    ('WBC', 'White Blood Cells', '7', '1'),
    ('RBC', 'Red Blood Cells', '7', '1'),
    ('HCT', 'Hematocrit', '7', '1'),
    ('PLT', 'Platelets', '7', '1');
insert into tbcolabvalues (Code, FormType, ValueType) values
    ('CHEM', 'P', '1'), ('CBC', 'P', '7'), ('THYROID', 'P', '8'), ('LYTES', 'P', 'B');
insert into TbCoLabProfileExams (ProfileID, ExamID, SortOrder) values
    ('CHEM', 'FBS', 1), ('CHEM', 'CREA', 2), ('CHEM', 'BUA', 3),
    ('CBC', 'WBC', 1), ('CBC', 'RBC', 2), ('CBC', 'HCT', 3), ('CBC', 'PLT', 4);

-- Reagent use: the machines the reagents run on.
update TbCoLabReagents set MachineCode = 'COBAS-C311' where ReagentCode in ('RG-GLU', 'RG-CREA');
update TbCoLabReagents set MachineCode = 'CA-600' where ReagentCode in ('RG-APTT', 'RG-CACL');
update TbCoLabReagents set MachineCode = 'URISYS-1100' where ReagentCode = 'RG-UA';

-- The typhoid dot test's reagent (frmTyphidot).
insert into TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values
    ('RG-TYPHI', 'Typhidot IgM/IgG Dot Kit', 'Typhidot IgM/IgG Dot Kit');

-- The semen analysis stain (frmSemenAnalysis).
insert into TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values
    ('RG-EOSIN', 'Eosin-Nigrosin Vitality Stain', 'Eosin-Nigrosin Vitality Stain');

-- Culture and sensitivity (frmCS): the antibiotics of the sensitivity grid (one no longer used) and
-- the bacteria the organism boxes are picked from.
insert into tbCoAntibiotic (Code, Description, Status) values
    ('AMK', 'Amikacin', 'A'), ('AMC', 'Amoxicillin-Clavulanate', 'A'), ('AMP', 'Ampicillin', 'A'),
    ('SAM', 'Ampicillin-Sulbactam', 'A'), ('AZM', 'Azithromycin', 'A'), ('CZO', 'Cefazolin', 'A'),
    ('FEP', 'Cefepime', 'A'), ('CTX', 'Cefotaxime', 'A'), ('FOX', 'Cefoxitin', 'A'), ('CAZ', 'Ceftazidime', 'A'),
    ('CRO', 'Ceftriaxone', 'A'), ('CXM', 'Cefuroxime', 'A'), ('CHL', 'Chloramphenicol', 'A'),
    ('CIP', 'Ciprofloxacin', 'A'), ('CLI', 'Clindamycin', 'A'), ('SXT', 'Co-trimoxazole', 'A'),
    ('ERY', 'Erythromycin', 'A'), ('GEN', 'Gentamicin', 'A'), ('IPM', 'Imipenem', 'A'), ('LVX', 'Levofloxacin', 'A'),
    ('MEM', 'Meropenem', 'A'), ('NIT', 'Nitrofurantoin', 'A'), ('OXA', 'Oxacillin', 'A'), ('PEN', 'Penicillin', 'A'),
    ('TZP', 'Piperacillin-Tazobactam', 'A'), ('TET', 'Tetracycline', 'A'), ('VAN', 'Vancomycin', 'A'),
    ('CEP', 'Cephalothin', 'I');
insert into tbcobacteria (Description, UserId, Status) values
    ('Acinetobacter baumannii', 'MT-0101', 'A'), ('Enterobacter cloacae', 'MT-0101', 'A'),
    ('Enterococcus faecalis', 'MT-0101', 'A'), ('Escherichia coli', 'MT-0101', 'A'),
    ('Klebsiella pneumoniae', 'MT-0101', 'A'), ('Proteus mirabilis', 'MT-0102', 'A'),
    ('Pseudomonas aeruginosa', 'MT-0102', 'A'), ('Salmonella typhi', 'MT-0102', 'A'),
    ('Staphylococcus aureus', 'MT-0102', 'A'), ('Staphylococcus epidermidis', 'MT-0102', 'A'),
    ('Streptococcus pneumoniae', 'MT-0103', 'A'), ('Streptococcus pyogenes', 'MT-0103', 'A');
