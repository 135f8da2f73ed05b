-- Inventory: stock movements of the hospital's items.

-- One movement of an item at a location (a negative quantity is a use).
create table tbStockCard (
    StockCardID integer primary key,
    RefNum      text collate SQLSERVER not null,  -- what the movement is for, e.g. "L" + request
    ItemCode    text collate SQLSERVER not null,
    Quantity    real not null,
    LocationID  text collate SQLSERVER not null,
    TranDate    datetime not null
);
create index ixStockCardRef on tbStockCard (RefNum, ItemCode);
create index ixStockCardItem on tbStockCard (ItemCode, LocationID);

-- Stock-card posting: a movement also carries its charge slip, the document it comes from (for
-- reagent use, "M" + reagent code), the transaction code, its amount and who posted it; the stock
-- on hand of each item at each location is reduced by every use.
alter table tbStockCard add column ChargeRef text collate SQLSERVER not null default '';
alter table tbStockCard add column DocNum text collate SQLSERVER not null default '';
alter table tbStockCard add column TranCode text collate SQLSERVER not null default '';
alter table tbStockCard add column Amount real not null default 0;
alter table tbStockCard add column UserID text collate SQLSERVER not null default '';
create table tbItemStock (
    ItemCode   text collate SQLSERVER not null,
    LocationID text collate SQLSERVER not null,
    OnHand     real not null default 0,
    primary key (ItemCode, LocationID)
);

-- Reagent use: the inventory's items with their unit, unit price and supplier.
create table tbItem (
    ItemCode     text collate SQLSERVER not null primary key,
    ItemName     text collate SQLSERVER not null,
    Unit         text collate SQLSERVER not null default '',
    Price        real,
    SupplierName text collate SQLSERVER not null default ''
);
