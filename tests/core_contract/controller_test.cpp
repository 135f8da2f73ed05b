// The button controller and the save over every family: what reaches the server, in order, and
// what the user is left with.
#include "ContractFixture.h"

using contract::ContractTest;
using contract::tokens;
using contract::TracingUser;

namespace {

// Presses buttons in result windows and compares the statements that reach the server, the prints,
// the sign-off and the window's final state with tables of expected values. A row here sets two
// conditions, verifyMode and logbookRow, and gives the outcome: sequence is the whole run of
// statement tokens parted by single spaces, and printed is the expected print count. The sequence
// does double duty, because the test also searches it for the words check and verify to decide
// what else to assert. The later tests loop over small tables of their own, for the sign-off
// controls and for the flags kept in the session.
struct PressCase {
    const char* window;  // one window per family: A, B, C, D, E, F, G
    const char* button;
    bool verifyMode;
    bool logbookRow;  // the request was in the logbook before the save
    const char* sequence;
    int printed;
};

// Verify mode verifies only a request already in the logbook, before the window's statements;
// otherwise the button's Verify flag verifies after them. Crossmatching, Typhidot and APAS never
// read verify mode; the numeric window sends neither logbook nor verification.
const PressCase pressCases[] = {
    {"frmAPTT", "cmdSave", false, false, "begin check log own stock commit", 1},
    {"frmAPTT", "cmdSave", false, true, "begin check edit own stock commit", 1},
    {"frmAPTT", "cmdSave", true, false, "begin check check log own stock commit", 1},
    {"frmAPTT", "cmdSave", true, true, "begin check verify check edit own stock commit", 1},
    {"frmAPTT", "cmdVerify", false, false, "begin check log own check verify stock commit", 1},
    {"frmAPTT", "cmdVerify", false, true, "begin check edit own check verify stock commit", 1},
    {"frmAPTT", "cmdVerify", true, false, "begin check check log own stock commit", 1},
    {"frmAPTT", "cmdVerify", true, true, "begin check verify check edit own stock commit", 1},
    {"frmAPTT", "cmdPrint", false, false, "begin check log own check verify stock commit", 1},
    {"frmAPTT", "cmdPrint", false, true, "begin check edit own check verify stock commit", 1},
    {"frmAPTT", "cmdPrint", true, false, "begin check check log own stock commit", 1},
    {"frmAPTT", "cmdPrint", true, true, "begin check verify check edit own stock commit", 1},
    {"frmCrossmatching", "cmdSave", false, false, "begin check log own stock commit", 1},
    {"frmCrossmatching", "cmdSave", false, true, "begin check edit own stock commit", 1},
    {"frmCrossmatching", "cmdSave", true, false, "begin check log own stock commit", 1},
    {"frmCrossmatching", "cmdSave", true, true, "begin check edit own stock commit", 1},
    {"frmCrossmatching", "cmdVerify", false, false, "begin check log own check verify stock commit", 0},
    {"frmCrossmatching", "cmdVerify", false, true, "begin check edit own check verify stock commit", 0},
    {"frmCrossmatching", "cmdVerify", true, false, "begin check log own check verify stock commit", 0},
    {"frmCrossmatching", "cmdVerify", true, true, "begin check edit own check verify stock commit", 0},
    {"frmCrossmatching", "cmdPrint", false, false, "begin check log own check verify stock commit", 1},
    {"frmCrossmatching", "cmdPrint", false, true, "begin check edit own check verify stock commit", 1},
    {"frmCrossmatching", "cmdPrint", true, false, "begin check log own check verify stock commit", 1},
    {"frmCrossmatching", "cmdPrint", true, true, "begin check edit own check verify stock commit", 1},
    {"frmBodyFluid", "cmdSave", false, false, "hema begin check log own commit", 0},
    {"frmBodyFluid", "cmdSave", false, true, "hema begin check own commit", 0},
    {"frmBodyFluid", "cmdSave", true, false, "hema begin check check log own commit", 0},
    {"frmBodyFluid", "cmdSave", true, true, "hema begin check verify check own commit", 0},
    {"frmBodyFluid", "cmdVerify", false, false, "hema begin check log own check verify commit", 0},
    {"frmBodyFluid", "cmdVerify", false, true, "hema begin check own check verify commit", 0},
    {"frmBodyFluid", "cmdVerify", true, false, "hema begin check check log own commit", 0},
    {"frmBodyFluid", "cmdVerify", true, true, "hema begin check verify check own commit", 0},
    {"frmBodyFluid", "cmdPrint", false, false, "hema begin check log own commit", 1},
    {"frmBodyFluid", "cmdPrint", false, true, "hema begin check own commit", 1},
    {"frmBodyFluid", "cmdPrint", true, false, "hema begin check check log own commit", 1},
    {"frmBodyFluid", "cmdPrint", true, true, "hema begin check verify check own commit", 1},
    {"frmWithNormalValues", "cmdSave", false, false, "hema begin own stock commit", 1},
    {"frmWithNormalValues", "cmdSave", false, true, "hema begin own stock commit", 1},
    {"frmWithNormalValues", "cmdSave", true, false, "hema begin own stock commit", 1},
    {"frmWithNormalValues", "cmdSave", true, true, "hema begin own stock commit", 1},
    {"frmWithNormalValues", "cmdVerify", false, false, "hema begin own stock commit", 0},
    {"frmWithNormalValues", "cmdVerify", false, true, "hema begin own stock commit", 0},
    {"frmWithNormalValues", "cmdVerify", true, false, "hema begin own stock commit", 0},
    {"frmWithNormalValues", "cmdVerify", true, true, "hema begin own stock commit", 0},
    {"frmWithNormalValues", "cmdPrint", false, false, "hema begin own stock commit", 1},
    {"frmWithNormalValues", "cmdPrint", false, true, "hema begin own stock commit", 1},
    {"frmWithNormalValues", "cmdPrint", true, false, "hema begin own stock commit", 1},
    {"frmWithNormalValues", "cmdPrint", true, true, "hema begin own stock commit", 1},
    {"frmTyphidot", "cmdSave", false, false, "begin check log own stock commit", 1},
    {"frmTyphidot", "cmdSave", false, true, "begin check edit own stock commit", 1},
    {"frmTyphidot", "cmdSave", true, false, "begin check log own stock commit", 1},
    {"frmTyphidot", "cmdSave", true, true, "begin check edit own stock commit", 1},
    {"frmTyphidot", "cmdVerify", false, false, "begin check log own check verify stock commit", 1},
    {"frmTyphidot", "cmdVerify", false, true, "begin check edit own check verify stock commit", 1},
    {"frmTyphidot", "cmdVerify", true, false, "begin check log own check verify stock commit", 1},
    {"frmTyphidot", "cmdVerify", true, true, "begin check edit own check verify stock commit", 1},
    {"frmTyphidot", "cmdPrint", false, false, "begin check log own check verify stock commit", 1},
    {"frmTyphidot", "cmdPrint", false, true, "begin check edit own check verify stock commit", 1},
    {"frmTyphidot", "cmdPrint", true, false, "begin check log own check verify stock commit", 1},
    {"frmTyphidot", "cmdPrint", true, true, "begin check edit own check verify stock commit", 1},
    {"frmStool", "cmdSave", false, false, "begin check log own commit", 1},
    {"frmStool", "cmdSave", false, true, "begin check own commit", 1},
    {"frmStool", "cmdSave", true, false, "begin check check log own commit", 1},
    {"frmStool", "cmdSave", true, true, "begin check verify check own commit", 1},
    {"frmStool", "cmdVerify", false, false, "begin check log own check verify commit", 1},
    {"frmStool", "cmdVerify", false, true, "begin check own check verify commit", 1},
    {"frmStool", "cmdVerify", true, false, "begin check check log own commit", 1},
    {"frmStool", "cmdVerify", true, true, "begin check verify check own commit", 1},
    {"frmStool", "cmdPrint", false, false, "begin check log own check verify commit", 1},
    {"frmStool", "cmdPrint", false, true, "begin check own check verify commit", 1},
    {"frmStool", "cmdPrint", true, false, "begin check check log own commit", 1},
    {"frmStool", "cmdPrint", true, true, "begin check verify check own commit", 1},
    {"frmAPAS", "cmdSave", false, false, "begin check log own stock commit", 0},
    {"frmAPAS", "cmdSave", false, true, "begin check own stock commit", 0},
    {"frmAPAS", "cmdSave", true, false, "begin check log own stock commit", 0},
    {"frmAPAS", "cmdSave", true, true, "begin check own stock commit", 0},
    {"frmAPAS", "cmdVerify", false, false, "begin check log own check verify stock commit", 0},
    {"frmAPAS", "cmdVerify", false, true, "begin check own check verify stock commit", 0},
    {"frmAPAS", "cmdVerify", true, false, "begin check log own check verify stock commit", 0},
    {"frmAPAS", "cmdVerify", true, true, "begin check own check verify stock commit", 0},
    {"frmAPAS", "cmdPrint", false, false, "begin check log own check verify stock commit", 1},
    {"frmAPAS", "cmdPrint", false, true, "begin check own check verify stock commit", 1},
    {"frmAPAS", "cmdPrint", true, false, "begin check log own check verify stock commit", 1},
    {"frmAPAS", "cmdPrint", true, true, "begin check own check verify stock commit", 1},
};

// Google Test builds a new fixture object for each row, so the body sets its two conditions
// without first undoing those of the row before. The tests further down loop inside one fixture
// and have to reset shared state by hand.
class EveryFamily : public ContractTest, public ::testing::WithParamInterface<PressCase> {};

// The mode the window's own statement was sent with; -1 when it was not sent.
int ownMode(const ado::Trace& trace) {
    // Takes the first matching entry and reads its second parameter, so the window's own statement
    // must carry at least two. The name is compared through procedureBaseName because the entry
    // holds the text as it was sent.
    for (const ado::TraceEntry& e : trace.entries())
        if (ado::procedureBaseName(e.text) == "Lab_Save_ContractTest") return e.parameters.at(1).toInteger();
    // Lies outside the two expected modes, 0 for a new request and 1 for a logged one, so a
    // statement that was not sent fails the comparison instead of passing as a new request.
    return -1;
}

// One row is one press on request R100. The sequence is checked first, then what the press left
// behind: the mode of the own statement, the prints, the sign-off, the closed window and the
// Verified column in the logbook.
TEST_P(EveryFamily, PressSendsTheSaveInOneTransactionThenSignsOffPrintsAndCloses) {
    const PressCase& c = GetParam();
    // Verify mode and the logbook row are both in place before the window is built and the button
    // pressed. The first check in the save looks for that row: with it frmAPTT sends edit, without
    // it log.
    session.HostSettings.VerifyMode = c.verifyMode;
    if (c.logbookRow) addLogbookRow();
    auto w = makeWindow(c.window);

    const auto out = press(*w, c.button);

    // The comparison covers the whole string, so an extra, missing or swapped statement fails the
    // row. For frmAPTT with cmdVerify, no verify mode and no logbook row it must be exactly begin,
    // check, log, own, check, verify, stock, commit.
    EXPECT_EQ(tokens(trace), c.sequence);
    // The new form for a request this save logged, the update form for one already logged.
    if (QString(c.sequence).contains("check")) {
        // The rows of frmWithNormalValues have no check token and are left out here, since that
        // window does not ask whether the request is logged. In the others a logged request
        // expects mode 1 even where no edit token is sent, as with frmStool.
        EXPECT_EQ(ownMode(trace), c.logbookRow ? 1 : 0);
    }
    EXPECT_EQ(w->printed, c.printed);
    // The list holds the tokens seen at a sign-off. Equality with a list of one says there was a
    // single sign-off, and because the expected sequence ends in commit, it also says the
    // transaction was already complete by then.
    EXPECT_EQ(tokensAtSignOff, QStringList{c.sequence}) << "signed off once, after the commit";
    EXPECT_EQ(contract::signOffRequests(trace), QStringList{"R100"});
    EXPECT_FALSE(out.open);
    const bool verified = QString(c.sequence).contains("verify");
    // The stored row must agree with the tokens. With cmdVerify in verify mode and no logbook row,
    // frmAPTT sends check, check and log but no verify, so the count is 0 although the Verify
    // button was pressed. A row added beforehand by addLogbookRow must therefore start out
    // unverified.
    EXPECT_EQ(server.value("select count(*) from tbLabLogbook where RequestNum = 'R100' and Verified = 1"),
              verified ? "1" : "0");
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

// Drops the three-letter prefixes frm and cmd, so a row becomes, for example,
// APTT_Save_VerifyMode_Logged. Google Test needs unique names made of letters, digits and
// underscores. All four inputs go into the name, so a second row with the same four would clash.
std::string caseName(const ::testing::TestParamInfo<PressCase>& info) {
    const PressCase& c = info.param;
    return QString("%1_%2_%3_%4")
        .arg(QString(c.window).mid(3), QString(c.button).mid(3), c.verifyMode ? "VerifyMode" : "NoVerifyMode",
             c.logbookRow ? "Logged" : "New")
        .toStdString();
}

// Google Test finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PressCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.window << ' ' << c.button; }

// The table holds 84 rows: seven windows, three buttons and the four combinations of verify mode
// and logbook row. A new window needs twelve rows to keep that coverage.
INSTANTIATE_TEST_SUITE_P(Contract, EveryFamily, ::testing::ValuesIn(pressCases), caseName);

}  // namespace

namespace {

// The numeric window lets the verifier be picked in the sign-off only when the press verifies;
// every other family leaves the dialog's controls as designed.
TEST_F(ContractTest, SignOffVerifierIsEnabledOnlyForAVerifyingPressOfTheNumericWindow) {
    struct Case {
        const char* window;
        const char* button;
        bool enabled;
    };
    // For frmWithNormalValues the expected state follows the button and not the statements sent:
    // cmdVerify and cmdPrint enable the controls although pressCases has no verify token for that
    // window. The frmAPTT row is the contrast, a plain save that still leaves them enabled.
    const Case cases[] = {
        {"frmWithNormalValues", "cmdVerify", true},
        {"frmWithNormalValues", "cmdSave", false},
        {"frmWithNormalValues", "cmdPrint", true},
        {"frmAPTT", "cmdSave", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.window, c.button).toStdString());
        // A user of its own for each case, so the handlers registered below, which refer to
        // variables of this iteration, end with it.
        TracingUser local(trace);
        auto w = makeWindow(c.window);
        // Both start as the opposite of what is expected. If the sign-off dialog does not appear,
        // its handler does not run and the comparisons fail.
        bool medTech = !c.enabled, button = !c.enabled;
        local.onShown(c.window, [&](ui::Form& f, User& u) {
            u.press(f.control(c.button));
            // A window still visible after the press is closed through its exit button, so that
            // the modal Show below can return.
            if (f.isVisible()) u.press(f.control("cmdExam(1)"));
        });
        local.onShown("frmMedTech", [&](ui::Form& d, User& u) {
            // The states are read while the dialog is up, before cmdFinish is pressed.
            medTech = d.control("txtMedTech").Enabled();
            button = d.control("cmdMedTech").Enabled();
            u.press(d.control("cmdFinish"));
        });
        // Modal, so the handlers above have done their work by the time the comparisons run.
        w->Show(ui::vbModal);
        EXPECT_EQ(medTech, c.enabled);
        EXPECT_EQ(button, c.enabled);
        EXPECT_TRUE(local.unexpected().empty()) << local.unexpected().join('\n').toStdString();
    }
}

}  // namespace

namespace {

// A verification in the viewer ends the press at once: a second print when Save was clicked
// before, and the window closes even after Back in the viewer. Only the full form reads the two
// flags; the windows that clear them do so when they unload, and Save sets SaveClicked after the
// controller has returned.
TEST_F(ContractTest, ViewerVerifiedEndsThePressAndTheFlagsOutliveOrLeaveWithTheWindow) {
    struct Case {
        const char* window;
        const char* button;
        bool viewerVerified, saveClicked;  // as set before the press
        bool viewerBack;                   // Back in the viewer: the window would stay open
        int printed;
        bool open;
        bool viewerVerifiedAfter, saveClickedAfter;
    };
    // Two pairs of rows explain each other. With ViewerVerified set, frmAPTT prints twice if
    // SaveClicked was set and once if not, and closes in spite of Back. After cmdSave, a window
    // that closes by itself clears the flags first and SaveClicked is set afterwards, so it stays
    // true; with Back the window stays open, and the later Exit clears it. frmCS prints twice too
    // but leaves both flags set, and frmStool prints once because it does not read them.
    const Case cases[] = {
        {"frmAPTT", "cmdPrint", true, true, true, 2, false, false, false},
        {"frmAPTT", "cmdPrint", true, false, true, 1, false, false, false},
        {"frmCS", "cmdPrint", true, true, true, 2, false, true, true},
        {"frmAPTT", "cmdSave", false, false, false, 1, false, false, true},
        {"frmAPTT", "cmdSave", false, false, true, 1, true, false, false},  // closed with Exit
        {"frmStool", "cmdPrint", true, true, true, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3 %4")
                         .arg(c.window, c.button)
                         .arg(c.viewerVerified)
                         .arg(c.saveClicked)
                         .toStdString());
        // The cases share one server and one request. A logbook row left by the previous save
        // would turn the next press into one for a request already logged.
        server.exec("delete from tbLabLogbook");
        // Returns every flag to its default before the two under test are set, so nothing else
        // carries over from the case before.
        session.WindowFlags = {};
        session.WindowFlags.ViewerVerified = c.viewerVerified;
        session.WindowFlags.SaveClicked = c.saveClicked;
        auto w = makeWindow(c.window);
        // Set on the new window before the press, since the viewer is answered while the press is
        // still running.
        w->viewerBack = c.viewerBack;
        const auto out = press(*w, c.button);
        EXPECT_EQ(w->printed, c.printed);
        EXPECT_EQ(out.open, c.open);
        EXPECT_EQ(session.WindowFlags.ViewerVerified, c.viewerVerifiedAfter);
        EXPECT_EQ(session.WindowFlags.SaveClicked, c.saveClickedAfter);
    }
    // Checked once after the loop, because all cases here go through the fixture's own user.
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

}  // namespace
