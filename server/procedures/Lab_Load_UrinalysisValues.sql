-- The pick list of one finding field of the urinalysis window: mode "0" the usual findings,
-- mode "1" the further ones, each in list order. The key is the field's index as decimal text.
create procedure Lab_Load_UrinalysisValues
    @Mode text
  , @Key text
returns (Value text)
as
select Value
  from tbLabPickListValues
 where ListName = 'Urinalysis'
   and ListKey = @Key
   and Mode = @Mode
 order by SortOrder;
