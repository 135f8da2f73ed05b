-- Records one activity of a user of a module in the users' activity log.
create procedure spBuild_LogUserUpdate
    @EmployeeCode text
  , @Module text
  , @Activity text
as
insert into BUILD_FILE.tbUserLog (EmployeeCode, Module, Activity, LogDate)
values (ifnull(@EmployeeCode, ''), ifnull(@Module, ''), ifnull(@Activity, ''),
        strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'));
