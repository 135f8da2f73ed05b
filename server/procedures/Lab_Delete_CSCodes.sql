-- Deletes a request's saved antibiotic rows (frmCS), before the grid is saved again.
create procedure Lab_Delete_CSCodes
    @RequestNum text
as
delete from tbLabResultCSCodes where RequestNum = @RequestNum;
