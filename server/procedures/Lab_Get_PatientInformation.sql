-- The request with its patient, examination and doctors, for the result windows.
-- A doctor the request does not name, or a patient's missing birth date, gives NULL.
create procedure Lab_Get_PatientInformation
    @RequestNum text
returns (HospNum text, IdNum text, Sex text, RefNum text, ExamName text, SectionID text, Code text,
         FormType text, ValueType text, Pathologist text, Specimen text, Reader text, ReaderID text,
         Physician text, PhysicianID text, Resident text, ResidentId text, Method text, BloodType text,
         PatientName text, Age integer, CivilStatus text, RoomID text, Class text, Ward text,
         requestdate datetime, Doctor text, Rush bit, Transplant bit, Dialysis bit, ORNum text,
         LabSection text, SpecimenID text, SupExamID text, SupExam text, WithReagent bit,
         PatientType text)
as
select r.HospNum, r.IdNum, p.Sex, r.RefNum, e.ExamName, e.SectionID, e.Code,
       e.FormType, e.ValueType,
       pa.FirstName || ' ' || pa.LastName || case when pa.Title <> '' then ', ' || pa.Title else '' end as Pathologist,
       e.Specimen,
       rd.FirstName || ' ' || rd.LastName || case when rd.Title <> '' then ', ' || rd.Title else '' end as Reader,
       r.ReaderID,
       ph.FirstName || ' ' || ph.LastName || case when ph.Title <> '' then ', ' || ph.Title else '' end as Physician,
       r.PhysicianID,
       rs.FirstName || ' ' || rs.LastName || case when rs.Title <> '' then ', ' || rs.Title else '' end as Resident,
       r.ResidentID as ResidentId, e.Method, p.BloodType,
       p.LastName || ', ' || p.FirstName || case when p.MiddleName <> '' then ' ' || p.MiddleName else '' end as PatientName,
       cast(strftime('%Y', r.RequestDate) as integer) - cast(strftime('%Y', p.BirthDate) as integer)
           - (strftime('%m-%d', r.RequestDate) < strftime('%m-%d', p.BirthDate)) as Age,
       p.CivilStatus, r.RoomID, r.Class, r.Ward, r.RequestDate as requestdate,
       ph.FirstName || ' ' || ph.LastName || case when ph.Title <> '' then ', ' || ph.Title else '' end as Doctor,
       r.Rush, r.Transplant, r.Dialysis, r.ORNum,
       s.LabSection, e.SpecimenID, e.SupExamID, sup.ExamName as SupExam, e.WithReagent, r.PatientType
  from tbLabRequest r
  join tbLabExam e on e.Code = r.ExamCode
  left join Patient_Data.tbPatient p on p.HospNum = r.HospNum
  left join tbLabSection s on s.SectionID = e.SectionID
  left join tbLabExam sup on sup.Code = e.SupExamID
  left join BUILD_FILE.tbCoDoctor ph on ph.DoctorID = r.PhysicianID
  left join BUILD_FILE.tbCoDoctor rs on rs.DoctorID = r.ResidentID
  left join BUILD_FILE.tbCoDoctor rd on rd.DoctorID = r.ReaderID
  left join BUILD_FILE.tbCoDoctor pa on pa.DoctorID = r.PathologistID
 where r.RequestNum = @RequestNum;
