-- The pick list of one finding field of the fecalysis, stool and stone windows: mode "0" the usual findings,
-- mode "1" the further ones, each in list order. The key is the field's index as decimal text.
create procedure Lab_Load_FecalysisValues
    @Mode text
  , @Key text
returns (Value text)
as
select Value
  from tbLabPickListValues
 where ListName = 'Fecalysis'
   and ListKey = @Key
   and Mode = @Mode
 order by SortOrder;
