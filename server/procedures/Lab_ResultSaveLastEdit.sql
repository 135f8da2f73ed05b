-- Records who last edited a request's saved result, and when.
create procedure Lab_ResultSaveLastEdit
    @RequestNum text
  , @EmployeeCode text
as
update tbLabLogbook
   set LastEditBy = @EmployeeCode,
       LastEditDate = strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')
 where RequestNum = @RequestNum;
