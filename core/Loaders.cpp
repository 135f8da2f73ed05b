/*
 * Fills the session's shared records from the database and answers two small questions, the
 * server's time and whether instrument results exist. The loaders take the request or examination
 * from the session instead of their arguments, so RequestInfo.RequestNum must be set first.
 * Get_PatientInformation also supplies the examination code that Get_ReagentInfo searches by, so
 * it has to run before it.
 */
#include "core/Loaders.h"

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Session.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Strings.h"

namespace core {

namespace {

// NULL gives the empty text in a text field (fieldText) and the initial value in a date field.
vb::Date date(const ado::Recordset& rs, const char* column) {
    // Gives date fields a defined value for NULL, since fieldDate returns nothing then.
    return fieldDate(rs, column).value_or(vb::Date());
}

}  // namespace

bool Get_PatientInformation(QString& RequestNum) {
    (void)RequestNum;  // the request being loaded is RequestInfo's
    Session& s = session();
    ado::Recordset rs =
        call(QStringLiteral("Lab_Get_PatientInformation"), {vb::Trim(s.RequestInfo.RequestNum)});
    bool found = false;
    if (rs.RecordCount() > 0) {
        // The record is touched only once a row is known to exist. RequestNum itself is not
        // overwritten, so later loaders still ask for the same request.
        RequestInfo& r = s.RequestInfo;
        r.HospNum = fieldText(rs, "HospNum");
        r.IdNum = fieldText(rs, "IdNum");
        r.Sex = fieldText(rs, "Sex");
        r.RefNum = fieldText(rs, "RefNum");
        r.ExamName = fieldText(rs, "ExamName");
        r.SectionID = fieldText(rs, "SectionID");
        r.Code = fieldText(rs, "Code");
        r.FormType = fieldText(rs, "FormType");
        r.ValueType = fieldText(rs, "ValueType");
        r.Pathologist = fieldText(rs, "Pathologist");
        r.Specimen = fieldText(rs, "Specimen");
        r.Reader = fieldText(rs, "Reader");
        r.ReaderID = fieldText(rs, "ReaderID");
        r.Physician = fieldText(rs, "Physician");
        r.PhysicianID = fieldText(rs, "PhysicianID");
        r.Resident = fieldText(rs, "Resident");
        r.ResidentId = fieldText(rs, "ResidentId");
        r.Method = fieldText(rs, "Method");
        r.BloodType = fieldText(rs, "BloodType");
        // Takes the same column as Code; this copy is the key Get_ReagentInfo sends.
        r.ExamCode2 = fieldText(rs, "Code");
        found = true;
    }
    return found;
}

bool Load_Result_Header() {
    Session& s = session();
    ado::Recordset rs = call(QStringLiteral("Lab_FormMaker_GetResult"), {s.RequestInfo.RequestNum});
    // Without a saved header, ResultHeader and EntryMode keep their earlier contents, so the
    // caller should look at the result before using them.
    if (rs.RecordCount() > 0) {
        ResultHeader& h = s.ResultHeader;
        h.lratime = date(rs, "lratime");
        h.samplesubmitted = date(rs, "samplesubmitted");
        h.ResultDate = date(rs, "ResultDate");
        // A NULL mode keeps the one the host set.
        if (const com::Variant mode = rs("EntryMode"); !mode.isNull())
            s.HostSettings.EntryMode = mode.toInteger();
        h.Remarks = fieldText(rs, "Remarks");
        h.AccessionNum = fieldText(rs, "AccessionNum");
        h.Method = fieldText(rs, "Method");
        h.DateFinished = date(rs, "DateFinished");
        h.InstrumentID = fieldText(rs, "InstrumentID");
    }
    return rs.RecordCount() > 0;
}

vb::Date Get_ServerDate() {
    // This select yields exactly one row, so the column is read without a row count check.
    return query(QStringLiteral("SELECT getdate() as serverdate"))("serverdate").toDate();
}

void Get_ReagentInfo(QString& examCode) {
    (void)examCode;  // the examination is RequestInfo's
    Session& s = session();
    ado::Recordset rs = call(QStringLiteral("lab_getReagentInfo"), {s.RequestInfo.ExamCode2});
    // With no row, ReagentInfo keeps what an earlier call put there.
    if (rs.RecordCount() > 0) {
        s.ReagentInfo.ReagentCode = fieldText(rs, "ReagentCode");
        s.ReagentInfo.LocationID = fieldText(rs, "LocationID");
        // Both code fields start out equal, from the one column.
        s.ReagentInfo.ReagentCode2 = fieldText(rs, "ReagentCode");
    }
}

bool Has_HemaInstrumentResult() {
    // One row is enough to prove that results exist, so the query stops at the first.
    return query(QStringLiteral("select top 1 requestnum from Laboratory..tblabinstrumentdlHemaresult where "
                                "requestnum = ?"),
                 {session().RequestInfo.RequestNum})
               .RecordCount() > 0;
}

}  // namespace core
