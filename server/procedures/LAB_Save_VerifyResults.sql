-- Marks a request's result verified, with who verified it and when.
create procedure LAB_Save_VerifyResults
    @RequestNum text
  , @EmployeeCode text
as
update tbLabLogbook
   set Verified = 1,
       VerifiedBy = @EmployeeCode,
       VerifyDate = strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')
 where RequestNum = @RequestNum;
