-- Who saved a request's culture and sensitivity result (frmCS), and when, oldest first: the
-- technologist's name, or the employee code of one not listed.
create procedure Lab_Get_ResultCS_Logs
    @RequestNum text
returns (UserName text, LogDate datetime)
as
select coalesce(nullif(trim(ifnull(m.FirstName, '') || ' ' || ifnull(m.LastName, '')), ''), l.EmployeeCode)
           as UserName,
       l.LogDate
  from tbLabResultCSLogs l
  left join tbLabMedTech m on m.EmployeeID = l.EmployeeCode
 where l.RequestNum = @RequestNum
 order by l.LogDate, l.LogID;
