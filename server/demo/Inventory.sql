-- Demo data: the stock on hand of the reagents' items at the laboratory's locations.
insert into tbItemStock (ItemCode, LocationID, OnHand) values
    ('RG-GLU', 'LAB-CHEM', 120),
    ('RG-CREA', 'LAB-CHEM', 80),
    ('RG-APTT', 'LAB-HEMA', 25),
    ('RG-CACL', 'LAB-HEMA', 25),
    ('RG-HBSAG', 'LAB-SERO', 50),
    ('RG-UA', 'LAB-CM', 200);
