-- A normal value of the blood-gas window: the value of one box (its index as text) in one set. The
-- third argument is not used.
create procedure Lab_Load_ABGValues
    @ValueSet text
  , @BoxIndex text
  , @Reserved text = ''
returns (ResultValue text)
as
select ResultValue from tbLabABGValues where ValueSet = @ValueSet and BoxIndex = @BoxIndex;
