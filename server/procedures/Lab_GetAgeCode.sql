-- The age group chosen for a request's normal values (its index in the examination's groups,
-- from 0). The laboratory keeps no group per request, so no row comes back and the first group
-- stays chosen.
create procedure Lab_GetAgeCode
    @RequestNum text
returns (AgeCode integer)
as
select null as AgeCode where @RequestNum is null and 0;
