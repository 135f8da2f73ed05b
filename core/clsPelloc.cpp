/*
 * Connects the host to the result windows. Constructing the object opens the session's connection,
 * the property setters write the host's choices into HostSettings, and Show_Pelloc loads a
 * request, picks a window from its form and value types and shows it. The object has no fields:
 * the state lives in the Session, which the loaders and windows also use. The host therefore has
 * to set its properties before it shows a request. openRequestIn takes the same loading path but
 * is told the window's name, and the destructor closes the connection and releases what the
 * constructor obtained.
 */
#include "core/clsPelloc.h"

#include "core/ConnSettings.h"
#include "core/Database.h"
#include "core/DispatchTable.h"
#include "core/Loaders.h"
#include "core/Session.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Registry.h"
#include "platform/ui/Runtime.h"

namespace core {

namespace {

// The session's settings object builds the string and is asked for it by member name, so a rename
// of connStr there shows up only at run time, not when compiling.
QString connectionString(Session& s) {
    regSQLval kind = regString;
    QString database = QStringLiteral("LABORATORY");
    return com::callByName(s.connSettings(), "connStr", kind, database).toString();
}

// Each request starts from the records' initial values and the EntryMode the host set, so no
// value of an earlier request reaches the next one.
void startRequest(Session& s) {
    // RequestInfo and HospitalInfo are not reset here, and of HostSettings only EntryMode is put
    // back. For example, if the host set EntryMode 2 and a window changed it to 1, the next
    // request starts at 2 again, while the employee and clerk settings carry on as they are.
    s.ReagentInfo = {};
    s.ResultHeader = {};
    s.WindowFlags = {};
    s.HostSettings.EntryMode = s.hostEntryMode;
}

void readHospitalHeader(Session& s) {
    const ado::Recordset rs =
        query(s.connection(), QStringLiteral("select * from Patient_Data..tbHospitalInfo"));
    // Without a row the header keeps what an earlier request read, since nothing clears
    // HospitalInfo between requests. With several rows only the first counts.
    if (rs.Eof()) return;
    s.HospitalInfo.HospTitle = rs("Title").toText().toUpper();
    s.HospitalInfo.HospCompany = rs("Company").toText().toUpper();
    s.HospitalInfo.HospAddress = rs("address1").toText();
}

// Read again for each request, so a changed setting takes effect at the next request without the
// host creating a new object.
void readReportLogon(Session& s) {
    s.ReportLogon.DbUser = ui::GetSetting(kSettingsApp, kSettingsSection, "User");
    s.ReportLogon.DbPassword = ui::GetSetting(kSettingsApp, kSettingsSection, "Password");
    s.ReportLogon.DbServer = ui::GetSetting(kSettingsApp, kSettingsSection, "Server");
}

// The request's records, read as every window expects them; false when the request is not found.
bool loadRequest(Session& s, const QString& RequestNum, int16_t intResult) {
    startRequest(s);
    s.RequestInfo.RequestNum = RequestNum;
    s.RequestInfo.intResult = intResult;

    readHospitalHeader(s);
    readReportLogon(s);

    // The reagent lookup takes its exam code from RequestInfo, so it has to wait until the patient
    // load has succeeded. On false the session already holds the new request number and result, so
    // a caller must not show a window from it.
    if (!Get_PatientInformation(s.RequestInfo.RequestNum)) return false;
    Get_ReagentInfo(s.RequestInfo.ExamCode2);
    return true;
}

}  // namespace

// The table through which a host reaches the methods by name or dispatch number. Names, numbers
// and GUIDs are a contract with existing clients: changing one breaks hosts that were built
// against it. The parameter lists must match the bound methods in order and type. When a caller
// omits them, Top arrives as 2350 and Left as 100. The static is built once, on the first call,
// and its last member is the factory that makes each new object.
const com::ClassInfo& clsPelloc::info() {
    static const com::ClassInfo info{"clsPelloc",
                                     "Quillet.clsPelloc",
                                     com::guid("{BDA0519B-C839-444D-A149-BED0AF8A8BAA}"),
                                     "_clsPelloc",
                                     com::guid("{BC512F46-6FC8-42F1-8162-BC02E58F6235}"),
                                     {
                                         {"Get_ExamID",
                                          com::Method,
                                          0x60030007,
                                          {{"strGetExamID", "String"}},
                                          {},
                                          com::bind(&clsPelloc::Get_ExamID)},
                                         {"Show_Pelloc",
                                          com::Method,
                                          0x60030008,
                                          {{"RequestNum", "String"},
                                           {"intResult", "Integer", com::ByRef, com::Optional()},
                                           {"Top", "Integer", com::ByRef, com::Optional(int16_t(2350))},
                                           {"Left", "Variant", com::ByRef, com::Optional(int16_t(100))}},
                                          {},
                                          com::bind(&clsPelloc::Show_Pelloc)},
                                         {"VerifyMode",
                                          com::PropertyPut,
                                          0x68030006,
                                          {{"VerifyMode", "Boolean"}},
                                          {},
                                          com::bind(&clsPelloc::setVerifyMode)},
                                         {"EditMode",
                                          com::PropertyPut,
                                          0x68030005,
                                          {{"EditMode", "Boolean"}},
                                          {},
                                          com::bind(&clsPelloc::setEditMode)},
                                         {"EntryMode",
                                          com::PropertyPut,
                                          0x68030004,
                                          {{"EntryMode", "Integer"}},
                                          {},
                                          com::bind(&clsPelloc::setEntryMode)},
                                         {"EmployeeCode",
                                          com::PropertyPut,
                                          0x68030003,
                                          {{"EmployeeCode", "String"}},
                                          {},
                                          com::bind(&clsPelloc::setEmployeeCode)},
                                         {"EmployeeName",
                                          com::PropertyPut,
                                          0x68030002,
                                          {{"EmployeeName", "String"}},
                                          {},
                                          com::bind(&clsPelloc::setEmployeeName)},
                                         {"Clerk",
                                          com::PropertyPut,
                                          0x68030001,
                                          {{"Clerk", "Boolean"}},
                                          {},
                                          com::bind(&clsPelloc::setClerk)},
                                         {"CanVerify",
                                          com::PropertyPut,
                                          0x68030000,
                                          {{"CanVerify", "Boolean"}},
                                          {},
                                          com::bind(&clsPelloc::setCanVerify)},
                                     },
                                     [] { return std::make_shared<clsPelloc>(); }};
    return info;
}

clsPelloc::clsPelloc() {
    Session& s = session();
    ado::Connection& cn = s.connection();
    s.connSettings();
    // Setting the string of a connection that is already open fails: one clsPelloc at a time.
    cn.setConnectionString(connectionString(s));
    cn.Open(connectionString(s), QString(), QString(), ado::adConnectUnspecified);
    // Comes last, so a connection that fails to open throws before the search object is created.
    s.ExamSearch = com::CreateObject(QStringLiteral("Harrowen.clslabexams"));
}

clsPelloc::~clsPelloc() {
    Session& s = session();
    try {
        // An exception leaving a destructor would end the process, so errors from Close stop here.
        // The state test skips Close for a connection that was never opened.
        if (s.cn && s.cn->State() > ado::adStateClosed) s.cn->Close();
    } catch (const std::exception&) {
        // The terminator cannot report; the connection is dropped below in any case.
    }
    // Dropping the session's connection keeps a later clsPelloc from meeting this one when it sets
    // its connection string.
    s.cn.reset();
    s.ExamSearch.reset();
    s.ConnSet.reset();
}

void clsPelloc::Get_ExamID(QString& strGetExamID) { (void)strGetExamID; }

// Not listed in the class's dispatch table, so a host cannot call it by name. When the request is
// not found it returns without opening the window.
void openRequestIn(const QString& RequestNum, int16_t intResult, const QString& window) {
    Session& s = session();
    if (loadRequest(s, RequestNum, intResult)) Show_ResultWindow(s, window);
}

void clsPelloc::Show_Pelloc(QString& RequestNum, int16_t& intResult, int16_t& Top, com::Variant& Left) {
    (void)Top, (void)Left;  // the window's place is fixed
    Session& s = session();
    if (!loadRequest(s, RequestNum, intResult)) return;

    // Both types are read from RequestInfo, so the choice is valid only after a successful load.
    // An empty result means that no window is assigned to the pair, which the user is told; a
    // request that was not found has already returned above without this message.
    const std::optional<DispatchRow> row = chooseWindow(s.RequestInfo.FormType, s.RequestInfo.ValueType);
    if (!row) {
        ui::MsgBox(QStringLiteral("Exam not yet formatted."), ui::vbInformation,
                   QStringLiteral("Invalid Exam Format"));
        return;
    }
    Show_ResultWindow(s, row->window);
}

// These values outlive the object: neither the constructor nor the destructor assigns
// HostSettings, so a later clsPelloc starts with them until the host sets them again.
void clsPelloc::setVerifyMode(bool& value) { session().HostSettings.VerifyMode = value; }
void clsPelloc::setEditMode(bool& value) { session().HostSettings.EditMode = value; }
void clsPelloc::setEntryMode(int16_t& value) {
    // Both copies are needed. The first is the working mode, and the second is what startRequest
    // restores; without it the host's value would be lost at the next request.
    session().HostSettings.EntryMode = value;
    session().hostEntryMode = value;
}
void clsPelloc::setEmployeeCode(QString& value) { session().HostSettings.EmployeeCode = value; }
void clsPelloc::setEmployeeName(QString& value) { session().HostSettings.EmployeeName = value; }
void clsPelloc::setClerk(bool& value) { session().HostSettings.Clerk = value; }
void clsPelloc::setCanVerify(bool& value) { (void)value; }

}  // namespace core
