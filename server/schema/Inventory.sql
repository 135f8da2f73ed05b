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
