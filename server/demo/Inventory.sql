-- Demo data: the stock on hand of the reagents' items at the laboratory's locations.
insert into tbItemStock (ItemCode, LocationID, OnHand) values
    ('RG-GLU', 'LAB-CHEM', 120),
    ('RG-CREA', 'LAB-CHEM', 80),
    ('RG-APTT', 'LAB-HEMA', 25),
    ('RG-CACL', 'LAB-HEMA', 25),
    ('RG-HBSAG', 'LAB-SERO', 50),
    ('RG-UA', 'LAB-CM', 200);

-- Reagent use: the items the laboratory's reagents take.
insert into tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values
    ('RG-GLU', 'Glucose GOD-PAP 4 x 100 mL', 'mL', 2.5, 'Meridian Diagnostics'),
    ('RG-CREA', 'Creatinine Jaffe 4 x 50 mL', 'mL', 3.75, 'Meridian Diagnostics'),
    ('RG-APTT', 'Actin FS 10 x 2 mL', 'mL', 48, 'Hemotech Supply'),
    ('RG-CACL', 'Calcium Chloride 0.025 M 10 x 15 mL', 'mL', 6.2, 'Hemotech Supply'),
    ('CUV-CA600', 'Reaction cuvette (CA-600)', 'pc', 4.5, 'Hemotech Supply'),
    ('RG-HBSAG', 'HBsAg rapid test cassette', 'test', 35, 'Luzon Medical Trading'),
    ('RG-UA', 'Urine strip, 10 parameter', 'strip', 12, 'Luzon Medical Trading'),
    ('TUBE-URINE', 'Urine tube, 12 mL', 'pc', 3, 'Luzon Medical Trading');

-- The typhoid dot test's kit (frmTyphidot).
insert into tbItemStock (ItemCode, LocationID, OnHand) values ('RG-TYPHI', 'LAB-SERO', 40);
insert into tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values
    ('RG-TYPHI', 'Typhidot IgM/IgG dot strip', 'test', 85, 'Luzon Medical Trading');

-- The semen analysis stain and its slides (frmSemenAnalysis).
insert into tbItemStock (ItemCode, LocationID, OnHand) values ('RG-EOSIN', 'LAB-CM', 60), ('SLIDE-STD', 'LAB-CM', 500);
insert into tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values
    ('RG-EOSIN', 'Eosin-nigrosin stain, 100 mL', 'mL', 4.2, 'Luzon Medical Trading'),
    ('SLIDE-STD', 'Glass slide, frosted end', 'pc', 1.5, 'Luzon Medical Trading');
