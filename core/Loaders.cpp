#include "core/Loaders.h"

#include "core/ProcedureCall.h"
#include "core/Session.h"
#include "platform/ado/Command.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Strings.h"

namespace core {

namespace {

// A stored procedure with text arguments, as a command on the shared connection.
ado::Command procedure(const QString& name, const QStringList& arguments) {
    return procedureCall(session().connection(), name, arguments);
}

// The loaders' habit: a fresh client-side, dynamic, read-only recordset for one query.
ado::Recordset openQuery(const ado::Command& cmd) {
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(cmd, ado::adOpenDynamic, ado::adLockReadOnly);
    return rs;
}

void closeIfOpen(ado::Recordset& rs) {
    if (rs.State() == ado::adStateOpen) rs.Close();
}

// NULL gives the empty text in a text field and the initial value in a date field.
QString text(const ado::Recordset& rs, const QString& column) { return rs(column).toText(); }
vb::Date date(const ado::Recordset& rs, const QString& column) {
    const com::Variant v = rs(column);
    return v.isNull() ? vb::Date() : v.toDate();
}

}  // namespace

bool Get_PatientInformation(QString& RequestNum) {
    (void)RequestNum;  // the request being loaded is RequestInfo's
    Session& s = session();
    ado::Recordset rs =
        openQuery(procedure("Lab_Get_PatientInformation", {vb::Trim(s.RequestInfo.RequestNum)}));
    bool found = false;
    if (rs.RecordCount() > 0) {
        RequestInfo& r = s.RequestInfo;
        r.HospNum = text(rs, "HospNum");
        r.IdNum = text(rs, "IdNum");
        r.Sex = text(rs, "Sex");
        r.RefNum = text(rs, "RefNum");
        r.ExamName = text(rs, "ExamName");
        r.SectionID = text(rs, "SectionID");
        r.Code = text(rs, "Code");
        r.FormType = text(rs, "FormType");
        r.ValueType = text(rs, "ValueType");
        r.Pathologist = text(rs, "Pathologist");
        r.Specimen = text(rs, "Specimen");
        r.Reader = text(rs, "Reader");
        r.ReaderID = text(rs, "ReaderID");
        r.Physician = text(rs, "Physician");
        r.PhysicianID = text(rs, "PhysicianID");
        r.Resident = text(rs, "Resident");
        r.ResidentId = text(rs, "ResidentId");
        r.Method = text(rs, "Method");
        r.BloodType = text(rs, "BloodType");
        r.ExamCode2 = text(rs, "Code");
        found = true;
    }
    closeIfOpen(rs);
    return found;
}

void Load_Result_Header() {
    Session& s = session();
    ado::Recordset rs = openQuery(procedure("Lab_FormMaker_GetResult", {s.RequestInfo.RequestNum}));
    if (rs.RecordCount() > 0) {
        ResultHeader& h = s.ResultHeader;
        h.lratime = date(rs, "lratime");
        h.samplesubmitted = date(rs, "samplesubmitted");
        h.ResultDate = date(rs, "ResultDate");
        // A NULL mode keeps the one the host set.
        if (const com::Variant mode = rs("EntryMode"); !mode.isNull())
            s.HostSettings.EntryMode = mode.toInteger();
        h.Remarks = text(rs, "Remarks");
        h.AccessionNum = text(rs, "AccessionNum");
        h.Method = text(rs, "Method");
        h.DateFinished = date(rs, "DateFinished");
        h.InstrumentID = text(rs, "InstrumentID");
    }
    closeIfOpen(rs);
}

vb::Date Get_ServerDate() {
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT getdate() as serverdate"), session().connection(), ado::adOpenDynamic,
            ado::adLockReadOnly);
    const vb::Date now = rs("serverdate").toDate();
    closeIfOpen(rs);
    return now;
}

void Get_ReagentInfo(QString& examCode) {
    (void)examCode;  // the examination is RequestInfo's
    Session& s = session();
    ado::Recordset rs = openQuery(procedure("lab_getReagentInfo", {s.RequestInfo.ExamCode2}));
    if (rs.RecordCount() > 0) {
        s.ReagentInfo.ReagentCode = text(rs, "ReagentCode");
        s.ReagentInfo.LocationID = text(rs, "LocationID");
        s.ReagentInfo.ReagentCode2 = text(rs, "ReagentCode");
    }
    closeIfOpen(rs);
}

bool Has_HemaInstrumentResult() {
    ado::Command cmd;
    cmd.setActiveConnection(session().connection());
    cmd.setCommandText(QStringLiteral(
        "select top 1 requestnum from Laboratory..tblabinstrumentdlHemaresult where requestnum = ?"));
    cmd.setCommandType(ado::adCmdText);
    const QString& requestNum = session().RequestInfo.RequestNum;
    cmd.Parameters().Append(ado::Command::CreateParameter({}, ado::adVarChar, ado::adParamInput,
                                                          std::max<long>(1, requestNum.size()), requestNum));
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(cmd, ado::adOpenStatic, ado::adLockReadOnly);
    const bool found = rs.RecordCount() > 0;
    closeIfOpen(rs);
    return found;
}

}  // namespace core
