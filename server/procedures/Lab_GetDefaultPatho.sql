-- The pathologist a request's sign-off starts from: the one saved with its sign-off, else the one
-- the request names, else the head of the examination's section. SECTIONHEAD is the name as the
-- sign-off shows it ("First M. Last, M.D.").
create procedure Lab_GetDefaultPatho
    @RequestNum text
returns (SECTIONHEAD text, Pathologist text)
as
select d.FirstName || ' ' || substr(trim(d.middlename), 1, 1) || '. ' || d.LastName || ', M.D.' as SECTIONHEAD,
       d.DoctorID as Pathologist
  from tbLabRequest r
  join tbLabExam e on e.Code = r.ExamCode
  left join tbLabSignOff s on s.RequestNum = r.RequestNum
  left join tbLabSectionHead h on h.SectionID = e.SectionID
  join BUILD_FILE.tbCoDoctor d
    on d.DoctorID = coalesce(nullif(s.PathologistID, ''), nullif(r.PathologistID, ''), h.DoctorID)
 where r.RequestNum = @RequestNum;
