/*
 * Drives the host object the way a calling program does, by named calls and property puts, against
 * a test database and a scripted user. Show_Pelloc reads the hospital header and the request,
 * picks a window through the dispatch table, then loads, fills, places and shows it; test windows
 * record these steps in a log. Windows, seeded requests and the user's planned reactions must
 * therefore be in place before the call. The remaining tests cover the life of the shared
 * connection, the published type library and registration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Component.h"
#include "core/DispatchTable.h"
#include "core/TestWindow.h"
#include "platform/com/Registry.h"
#include "platform/com/TypeLibrary.h"
#include "platform/ui/Runtime.h"
#include "support/LabFixture.h"

using ::testing::ElementsAre;

namespace {

// Returns 0 when nothing is raised, so a test expecting an error number fails in that case too.
// Exceptions other than vb::Error pass through, and description is written only when an error was
// caught.
int errorOf(const std::function<void()>& f, QString* description = nullptr) {
    try {
        f();
    } catch (const vb::Error& e) {
        if (description) *description = e.description();
        return e.number();
    }
    return 0;
}

// Several rows can lead to the same window, so repeated names are dropped and each window is
// registered once.
QStringList dispatchedWindows() {
    QStringList names;
    for (const core::DispatchRow& row : core::dispatchTable())
        if (!names.contains(row.window)) names << row.window;
    return names;
}

// One request per row of the dispatch table: each listed ValueType, and a sample for "any".
struct Routed {
    QString formType, valueType, window;
};
// Turns the table into concrete requests, so a new row is covered without editing the tests.
std::vector<Routed> everyRow() {
    std::vector<Routed> out;
    for (const core::DispatchRow& row : core::dispatchTable()) {
        for (const QString& ft : row.formTypes) {
            // An empty list means the row accepts any ValueType; an empty code and "Q" stand in
            // for that.
            const QStringList vts = row.valueTypes.isEmpty() ? QStringList{"", "Q"} : row.valueTypes;
            for (const QString& vt : vts) {
                // "J" with any other ValueType: skip the one its earlier row takes.
                if (core::chooseWindow(ft, vt)->window != row.window) continue;
                out.push_back({ft, vt, row.window});
            }
        }
    }
    return out;
}

TEST(ShowPelloc, EveryDispatchRowOpensItsWindowPlacedFilledAndShown) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    registerTestWindows(lab.session, dispatchedWindows(), log);

    const std::vector<Routed> rows = everyRow();
    // Guards against a loop that passes because the table yielded few rows or none.
    ASSERT_GT(rows.size(), 60u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Routed& r = rows[i];
        SCOPED_TRACE((r.formType + "/" + r.valueType + " -> " + r.window).toStdString());
        // Each row gets its own request number (R0, R1 and so on), so codes seeded for one row
        // cannot be read for another.
        const QString request = QString("R%1").arg(i);
        lab.seedRequest(request).exam(r.formType, r.valueType);
        // Planned before the call, because the window is shown, and has to be closed, while
        // Show_Pelloc is running.
        lab.user.onShown(r.window, closeWindow);
        // Cleared for each row, so that the single entry expected below belongs to this call.
        log.clear();

        lab.host->call("Show_Pelloc", request);

        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].name, r.window);
        EXPECT_EQ(log[0].top, 2700);
        // Centred across a width of 15360: a window 6000 wide starts at 4680.
        EXPECT_EQ(log[0].left, (15360 - 6000) / 2);
        // The load handler has to run before Fill_Results, or loading could reset what was just
        // filled in.
        EXPECT_TRUE(log[0].loadedBeforeFill);
        EXPECT_EQ(lab.user.windowsShown().last(), r.window);
    }
    EXPECT_TRUE(lab.user.unexpected().empty());
}

TEST(ShowPelloc, UnformattedCodesShowTheMessageAndOpenNothing) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    // All windows are registered, so one opened by mistake would appear in the log instead of
    // failing as unavailable.
    registerTestWindows(lab.session, dispatchedWindows(), log);
    const std::pair<const char*, const char*> codes[] = {{"P", "9"}, {"X", "3"}, {"X", ""}, {"h", "U"},
                                                         {"", "U"},  {"H", "u"}, {"H", ""}, {"K", "1"}};
    int n = 0;
    for (const auto& [ft, vt] : codes) {
        SCOPED_TRACE(std::string(ft) + "/" + vt);
        const QString request = QString("N%1").arg(n++);
        lab.seedRequest(request).exam(ft, vt);
        lab.user.answer("Invalid Exam Format", ui::vbOK);
        lab.host->call("Show_Pelloc", request);
        ASSERT_FALSE(lab.user.messages().empty());
        const User::Message& m = lab.user.messages().back();
        EXPECT_EQ(m.text, "Exam not yet formatted.");
        EXPECT_EQ(m.icon, ui::vbInformation);
        EXPECT_EQ(m.buttons, ui::vbOKOnly);
    }
    // One message for each code pair; the loop looks only at the latest one and would not notice
    // an extra.
    EXPECT_EQ(lab.user.messages().size(), std::size(codes));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(lab.user.windowsShown().isEmpty());
}

TEST(ShowPelloc, UnknownRequestOpensNothingButStillReadsHeaderAndLogon) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    registerTestWindows(lab.session, dispatchedWindows(), log);
    // Mixed-case values show the treatment of each column: title and company are put in upper
    // case, the address is kept as stored.
    lab.exec("insert into Patient_Data..tbHospitalInfo (Title, Company, address1) values (?, ?, ?)",
             {"St. Luke's", "Harbour Health", "1 Bay Road"});
    lab.setSetting("User", "reports");

    lab.host->call("Show_Pelloc", QString("NOPE"));

    // The order matters here: the hospital header is read before the request is looked up. With no
    // request found, the reagent query seen in the end-to-end test is not made.
    EXPECT_THAT(lab.calls(),
                ElementsAre("select * from Patient_Data..tbHospitalInfo", "Lab_Get_PatientInformation"));
    EXPECT_EQ(lab.session.HospitalInfo.HospTitle, "ST. LUKE'S");
    EXPECT_EQ(lab.session.HospitalInfo.HospCompany, "HARBOUR HEALTH");
    EXPECT_EQ(lab.session.HospitalInfo.HospAddress, "1 Bay Road");
    EXPECT_EQ(lab.session.ReportLogon.DbUser, "reports");
    EXPECT_EQ(lab.session.ReportLogon.DbServer, lab.server.folder());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(lab.user.messages().empty());
}

// The session still holds form type "H" from U1 when the second call finds nothing. Choosing a
// window from those leftovers would open frmUrinalysis again, so the outcome of the look-up has to
// decide, not the stored codes.
TEST(ShowPelloc, AnUnknownRequestAfterAShownOneOpensNothing) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    registerTestWindows(lab.session, {"frmUrinalysis"}, log);
    lab.seedRequest("U1").exam("H", "U");
    lab.user.onShown("frmUrinalysis", closeWindow);
    lab.host->call("Show_Pelloc", QString("U1"));
    ASSERT_EQ(log.size(), 1u);

    lab.host->call("Show_Pelloc", QString("NOPE"));

    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(lab.user.windowsShown().size(), 1);
    EXPECT_TRUE(lab.user.messages().empty());
    // The number is stored even though no such request exists, so after a failed look-up
    // RequestInfo mixes the new number with the earlier request's codes.
    EXPECT_EQ(lab.session.RequestInfo.RequestNum, "NOPE");
    EXPECT_EQ(lab.session.RequestInfo.FormType, "H");  // the earlier request's, kept
    EXPECT_TRUE(lab.user.unexpected().empty());
}

TEST(ShowPelloc, NullHospitalHeaderColumnsGiveEmptyTexts) {
    LabFixture lab;
    // Old texts are put in first, so the checks prove that NULL overwrites them with empty text
    // instead of leaving them.
    lab.session.HospitalInfo = {"OLD", "OLD", "OLD"};
    lab.exec("insert into Patient_Data..tbHospitalInfo (Title, Company, address1) values (NULL, NULL, NULL)");
    lab.host->call("Show_Pelloc", QString("NOPE"));
    EXPECT_EQ(lab.session.HospitalInfo.HospTitle, "");
    EXPECT_EQ(lab.session.HospitalInfo.HospCompany, "");
    EXPECT_EQ(lab.session.HospitalInfo.HospAddress, "");
}

TEST(ShowPelloc, PlacementIgnoresTheHostsTopAndLeftAndCentresWideWindows) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    registerTestWindows(lab.session, {"frmAPTT"}, log, 20000);
    lab.seedRequest("R1").exam("H", "0");
    lab.user.onShown("frmAPTT", closeWindow);

    QString request = "R1";
    // After the request come the optional arguments: result, top 500 and left 0. Neither position
    // may show up in the log.
    lab.host->call("Show_Pelloc", request, int16_t(0), int16_t(500), com::Variant(int16_t(0)));

    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].top, 2700);
    // The left edge is not held at zero: a window wider than the screen hangs over equally on both
    // sides.
    EXPECT_EQ(log[0].left, -2320);  // minus half of 20000 - 15360
}

TEST(ShowPelloc, TyphidotReusesItsSharedInstanceWhileOtherWindowsAreNew) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    int created = 0;
    registerTestWindows(lab.session, {"frmUrinalysis"}, log);
    // Registered by hand, not through registerTestWindows, so that the factory can count how often
    // it runs.
    lab.session.windows.add("frmTyphidot", [&](core::Session& s) {
        ++created;
        return std::make_shared<TestWindow>(s, "frmTyphidot", log, 6000, nullptr);
    });
    lab.seedRequest("T1").exam("H", "T");
    lab.seedRequest("T2").exam("H", "T");
    lab.seedRequest("U1").exam("H", "U");
    lab.seedRequest("U2").exam("H", "U");
    // One planned closing per call, in the order of the calls, with the same window name given
    // twice.
    for (const char* w : {"frmTyphidot", "frmTyphidot", "frmUrinalysis", "frmUrinalysis"})
        lab.user.onShown(w, closeWindow);

    for (const char* r : {"T1", "T2", "U1", "U2"}) {
        lab.host->call("Show_Pelloc", QString(r));
    }

    ASSERT_EQ(log.size(), 4u);
    // Two requests but a single creation: the second call must take the instance kept in the
    // session.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(log[0].instance, log[1].instance);
    EXPECT_TRUE(lab.session.frmTyphidot);
    // Windows without a shared instance are created anew for each request, so nothing from U1 can
    // linger in the window for U2.
    EXPECT_NE(log[2].instance, log[3].instance);
}

TEST(ShowPelloc, AWindowNotBuiltYetRaisesAnErrorNamingIt) {
    LabFixture lab;
    lab.session.windows.remove("frmHistopath");  // as a build without it
    lab.seedRequest("S1").exam("H", "H");
    QString description;
    // The missing window is reported to the host as an error. The user sees no message box, unlike
    // the case of codes that are not formatted.
    EXPECT_EQ(errorOf([&] { lab.host->call("Show_Pelloc", QString("S1")); }, &description),
              vb::errCantCreate);
    EXPECT_EQ(description, "The result window frmHistopath is not available in this build.");
    EXPECT_TRUE(lab.user.messages().empty());
}

TEST(ShowPelloc, AnErrorOfFillResultsReachesTheHostAndNoWindowIsShown) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    // The last argument runs inside the test window's Fill_Results, so the error arises after
    // loading but before the window is shown.
    registerTestWindows(lab.session, {"frmAPTT"}, log, 6000, [] { vb::raise(vb::errInvalidNull); });
    lab.seedRequest("R1").exam("H", "A");
    EXPECT_EQ(errorOf([&] { lab.host->call("Show_Pelloc", QString("R1")); }), vb::errInvalidNull);
    EXPECT_TRUE(lab.user.windowsShown().isEmpty());
}

// A result window whose load handler fails.
class FailingLoad : public TestWindow {
public:
    using TestWindow::TestWindow;

protected:
    // Replaces the load handler of TestWindow without calling it.
    void Form_Load() override { vb::raise(vb::errInvalidNull); }
};

TEST(ShowPelloc, AnErrorOfTheLoadHandlerReachesTheHostBeforeFillResults) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    // Registers FailingLoad in the place of the usual test window, so the error comes from
    // loading, a step earlier than in the previous test.
    lab.session.windows.add("frmAPTT", [&](core::Session& s) {
        return std::make_shared<FailingLoad>(s, "frmAPTT", log, 6000, nullptr);
    });
    lab.seedRequest("R1").exam("H", "0");
    EXPECT_EQ(errorOf([&] { lab.host->call("Show_Pelloc", QString("R1")); }), vb::errInvalidNull);
    EXPECT_TRUE(log.empty());  // Fill_Results never ran
    EXPECT_TRUE(lab.user.windowsShown().isEmpty());
}

TEST(ShowPelloc, HostRunsARequestEndToEnd) {
    LabFixture lab;
    std::vector<WindowEvent> log;
    bool verifyModeSeen = false;
    // Reads the setting through core::session() while the window is being filled, which proves
    // that a value put by the host is already visible to the window at that moment.
    registerTestWindows(lab.session, {"frmAPTT"}, log, 6000,
                        [&] { verifyModeSeen = core::session().HostSettings.VerifyMode; });
    lab.seedRequest("R100").exam("H", "0").reagent("RG-7", "LAB-1");

    // The properties are put before the call because the windows read them while Show_Pelloc runs.
    lab.host->put("VerifyMode", true);
    lab.host->put("EmployeeCode", "E042");
    lab.host->put("EmployeeName", "Reyes, Ana");
    lab.host->put("Clerk", true);
    lab.host->put("EditMode", true);
    lab.host->put("EntryMode", int16_t(2));
    lab.host->put("CanVerify", true);
    // Passed by reference, so the call could change it; the check at the end shows that it comes
    // back untouched.
    QString exam = "ignored";
    lab.host->call("Get_ExamID", exam);
    lab.user.onShown("frmAPTT", closeWindow);

    lab.host->call("Show_Pelloc", QString("R100"));

    EXPECT_TRUE(verifyModeSeen);
    ASSERT_EQ(log.size(), 1u);
    // The reagent query follows the patient query, as the request was found this time.
    EXPECT_THAT(lab.calls(), ElementsAre("select * from Patient_Data..tbHospitalInfo",
                                         "Lab_Get_PatientInformation", "lab_getReagentInfo"));
    const core::Session& s = lab.session;
    EXPECT_EQ(s.RequestInfo.RequestNum, "R100");
    EXPECT_EQ(s.RequestInfo.FormType, "H");
    EXPECT_EQ(s.ReagentInfo.ReagentCode, "RG-7");
    EXPECT_EQ(s.ReagentInfo.LocationID, "LAB-1");
    EXPECT_EQ(s.HostSettings.EmployeeCode, "E042");
    EXPECT_EQ(s.HostSettings.EmployeeName, "Reyes, Ana");
    EXPECT_TRUE(s.HostSettings.Clerk);
    EXPECT_TRUE(s.HostSettings.EditMode);
    EXPECT_EQ(s.HostSettings.EntryMode, 2);
    EXPECT_EQ(exam, "ignored");
    EXPECT_TRUE(lab.user.unexpected().empty());
}

TEST(HostClass, ASecondObjectFailsWhileTheFirstHoldsTheConnection) {
    LabFixture lab;
    // The fixture has already created one host object, which opened the session's connection. A
    // second object tries to open the same connection and fails, so only one can live at a time.
    EXPECT_EQ(errorOf([&] { com::CreateObject("Quillet.clsPelloc"); }), ado::errObjectOpen);
    // The failed creation must not close or replace the connection on its way out.
    EXPECT_EQ(lab.session.cn->State(), ado::adStateOpen);  // the first keeps its connection

    // Releasing the host clears the connection, the exam search object and ConnSet from the
    // session. That is what lets the next creation succeed; a connection left behind would bring
    // back the error above.
    lab.host.reset();
    EXPECT_FALSE(lab.session.cn.has_value());
    EXPECT_FALSE(lab.session.ExamSearch);
    EXPECT_FALSE(lab.session.ConnSet);
    EXPECT_NO_THROW(lab.createHost());
    EXPECT_EQ(lab.session.cn->State(), ado::adStateOpen);
}

TEST(HostClass, CreationFailsWithoutTheExamSearchComponent) {
    // Creation is held back in the fixture so that the error arises inside errorOf and not while
    // the fixture is being built.
    LabFixture lab({.examSearch = false, .createHost = false});
    EXPECT_EQ(errorOf([&] { lab.createHost(); }), vb::errCantCreate);
}

TEST(HostClass, CreationFailsWhenTheConnectionIsRefused) {
    LabFixture lab({.createHost = false});
    // Changed before the host exists, because the connection is opened during its creation.
    lab.setSetting("Password", "wrong");
    EXPECT_EQ(errorOf([&] { lab.createHost(); }), ado::errLoginFailed);
}

TEST(HostClass, ConnectionStringOfTheSharedConnectionComesFromTheSettings) {
    LabFixture lab;
    // The first 36 characters end just after the user ID; whatever follows is left out of the
    // comparison.
    EXPECT_EQ(lab.session.cn->ConnectionString().left(36), "Provider=SQLOLEDB.8;User ID=labtest;");
    EXPECT_TRUE(lab.session.ExamSearch);
    // Creating the host also creates the exam search object and keeps it in the session.
    EXPECT_EQ(lab.session.ExamSearch->className(), "clslabexams");
}

TEST(TypeLibrary, DescribesTheThreeClassesAndTheEnumerations) {
    // Compared as a whole, spacing included. Programs bound to the library rely on the interface
    // identifiers, member ids, parameter types and default values, so a difference here means a
    // changed contract with them, not just changed text. The properties are write-only: each has a
    // propput and no matching propget.
    const QString expected = R"([uuid(F18266FE-606C-4D37-BF57-DCF512349DDE)]
library Quillet {
    typedef enum regSQLval {
        regUser = 1,
        regPassword = 2,
        regServer = 3,
        regString = 4,
        regLabDB = 5
    } regSQLval;

    typedef enum spNames {
        SaveToLogbook = 1
    } spNames;

    [uuid(BC512F46-6FC8-42F1-8162-BC02E58F6235), dual, oleautomation]
    interface _clsPelloc : IDispatch {
        [id(0x60030007)] HRESULT Get_ExamID([in, out] BSTR* strGetExamID);
        [id(0x60030008)] HRESULT Show_Pelloc([in, out] BSTR* RequestNum, [in, out, optional] short* intResult, [in, out, optional, defaultvalue(2350)] short* Top, [in, out, optional, defaultvalue(100)] VARIANT* Left);
        [id(0x68030006), propput] HRESULT VerifyMode([in, out] VARIANT_BOOL* VerifyMode);
        [id(0x68030005), propput] HRESULT EditMode([in, out] VARIANT_BOOL* EditMode);
        [id(0x68030004), propput] HRESULT EntryMode([in, out] short* EntryMode);
        [id(0x68030003), propput] HRESULT EmployeeCode([in, out] BSTR* EmployeeCode);
        [id(0x68030002), propput] HRESULT EmployeeName([in, out] BSTR* EmployeeName);
        [id(0x68030001), propput] HRESULT Clerk([in, out] VARIANT_BOOL* Clerk);
        [id(0x68030000), propput] HRESULT CanVerify([in, out] VARIANT_BOOL* CanVerify);
    };

    [uuid(BDA0519B-C839-444D-A149-BED0AF8A8BAA)]
    coclass clsPelloc {
        [default] interface _clsPelloc;
    };

    [uuid(CD006C42-0571-4576-A41F-BA64412A8659), dual, oleautomation]
    interface _ConnSettings : IDispatch {
        [id(0x60030000)] HRESULT connStr([in, out] regSQLval* regType, [in, out, optional] BSTR* regSQLdb, [out, retval] BSTR* Result);
    };

    [uuid(D1223284-D6DA-42F9-9057-D6EC1ADE8CF7)]
    coclass ConnSettings {
        [default] interface _ConnSettings;
    };

    [uuid(EF93D483-1D66-47FB-B68D-1E752A0335A2), dual, oleautomation]
    interface _clsQuery : IDispatch {
    };

    [uuid(90CA0BFB-B0CC-4F8D-A693-66653D1A7412)]
    coclass clsQuery {
        [default] interface _clsQuery;
    };
};
)";
    EXPECT_EQ(com::typeDescription(core::typeLibrary()), expected);
}

TEST(ServerExports, RegisterAndUnregisterTheThreeClasses) {
    // Starts without the component registered; otherwise the checks after DllRegisterServer would
    // prove nothing.
    LabFixture lab({.registerComponent = false, .createHost = false});
    EXPECT_FALSE(com::findRegistration("Quillet.clsPelloc"));
    ASSERT_EQ(DllRegisterServer(), com::hrOk);
    for (const char* progId : {"Quillet.clsPelloc", "Quillet.ConnSettings", "Quillet.clsQuery"}) {
        SCOPED_TRACE(progId);
        const auto reg = com::findRegistration(progId);
        ASSERT_TRUE(reg);
        // The entry must point at the library that registered itself.
        EXPECT_EQ(reg->library, com::libraryPath());
    }
    // Shows that the registration is usable, not just present. clsQuery can be created here
    // although no host object exists.
    EXPECT_EQ(com::CreateObject("Quillet.clsQuery")->className(), "clsQuery");

    ASSERT_EQ(DllUnregisterServer(), com::hrOk);
    EXPECT_FALSE(com::findRegistration("Quillet.clsPelloc"));
    // Unregistering must remove only the library's own classes and leave entries of other
    // components alone.
    EXPECT_TRUE(com::findRegistration("Harrowen.clslabexams"));  // the suite's entries stay
}

}  // namespace
