// Failures, the clerk rule and the sign-off dialog's Back: what reaches the server and what the
// user is left with.
#include "ContractFixture.h"
#include "platform/ui/Runtime.h"

using contract::ContractTest;
using contract::TestWindow;
using contract::tokens;
using contract::TracingUser;

namespace {

// The accession number FAIL makes the window's own statement break only after the logbook step has
// run. The trace shows this order, with log before own, so the zero row counts below prove that
// the rollback also took back the logbook row and not just the failed statement.
TEST_F(ContractTest, DatabaseErrorInOwnStatementRollsEverythingBackBeforeTheMessageAndKeepsTheWindow) {
    session.HostSettings.VerifyMode = true;
    auto w = makeWindow("frmAPTT");
    w->setText("txtAccNum", "FAIL");
    user.answer("Save_Entries of Pelloc Class", ui::vbOK);

    const auto out = press(*w, "cmdVerify", SignOff::None);

    EXPECT_EQ(tokens(trace), "begin check check log own rollback");
    // This is the trace as it stood when the message came up. Rollback is already its last token,
    // so no transaction stays open while the message waits for the user. Showing the message first
    // would leave the list without that token and fail here.
    EXPECT_EQ(user.tokensAtMessage, QStringList{"begin check check log own rollback"});
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].icon, ui::vbCritical);
    EXPECT_TRUE(user.messages()[0].text.startsWith("Data was not saved! Error: ["));
    EXPECT_TRUE(user.messages()[0].text.contains("NOT NULL")) << user.messages()[0].text.toStdString();
    EXPECT_TRUE(user.messages()[0].text.endsWith("]"));
    EXPECT_EQ(server.value("select count(*) from tbLabLogbook"), "0");
    EXPECT_EQ(server.value("select count(*) from tbLabResultHeader"), "0");
    EXPECT_TRUE(out.open);
    EXPECT_TRUE(out.buttonsEnabled);
    EXPECT_EQ(w->printed, 0);
    // An empty list means that the failed save stopped before the sign-off dialog, just as the
    // print count of 0 shows that it stopped before printing.
    EXPECT_TRUE(tokensAtSignOff.isEmpty());
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

TEST_F(ContractTest, FailedSaveLeavesTheEntrySoTheUserCanRetry) {
    auto w = makeWindow("frmStool");  // a family that otherwise always closes
    w->setText("txtAccNum", "FAIL");
    user.answer("Save_Entries of Pelloc Class", ui::vbOK);
    // Show is modal and returns only when the window has closed, so both presses have to be
    // scripted here beforehand. The checks between them run while the window is still up, which is
    // the only moment when the kept entry can be seen.
    user.onShown("frmStool", [&](ui::Form& f, User& u) {
        u.press(f.control("cmdSave"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(w->text("txtAccNum"), "FAIL");
        w->setText("txtAccNum", "S-2");
        u.press(f.control("cmdSave"));
    });
    user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    // Clearing after makeWindow keeps whatever opening the window sent out of the token comparison
    // below.
    trace.clear();
    w->Show(ui::vbModal);

    // The second press logs again and does not edit, because the rollback removed the row of the
    // first. Compare the press after Back further down, where the first save was committed and the
    // second therefore takes the edit step.
    EXPECT_EQ(tokens(trace), "begin check log own rollback begin check log own commit");
    EXPECT_EQ(server.value("select AccessionNum from tbLabLogbook where RequestNum = 'R100'"), "S-2");
    EXPECT_EQ(w->printed, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

TEST_F(ContractTest, FailureMessageIsTheWindowsOwn) {
    struct Case {
        const char* window;
        int icon;
        // An empty title makes the test expect the application's title instead, through the
        // fallback to ui::App::Title() below.
        const char* title;  // empty: none of its own
        // An empty prefix matches any text, so for frmGramStain the NOT NULL check is the one that
        // tells whether the database's description was shown.
        const char* prefix;
    };
    const Case cases[] = {
        {"frmAPTT", ui::vbCritical, "Save_Entries of Pelloc Class", "Data was not saved! Error: ["},
        {"frmGramStain", ui::vbExclamation, "", ""},
        {"frmWithNormalValues", 0, "", "ERROR: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Each window gets its own user, so the expected count of one message covers this window
        // alone and messages()[0] cannot come from an earlier case.
        TracingUser local(trace);
        auto w = makeWindow(c.window);
        w->setText("txtAccNum", "FAIL");
        local.answer(*c.title ? c.title : ui::App::Title(), ui::vbOK);
        local.onShown(c.window, [](ui::Form& f, User& u) {
            u.press(f.control("cmdSave"));
            // The failed save leaves the window open, so the script needs this second press to end
            // the modal Show.
            u.press(f.control("cmdExam(1)"));
        });
        w->Show(ui::vbModal);
        ASSERT_EQ(local.messages().size(), 1u);
        EXPECT_EQ(local.messages()[0].icon, c.icon);
        EXPECT_TRUE(local.messages()[0].text.startsWith(c.prefix));
        EXPECT_TRUE(local.messages()[0].text.contains("NOT NULL"));
        EXPECT_TRUE(local.unexpected().empty()) << local.unexpected().join('\n').toStdString();
    }
}

// Whatever the buttons, the mode and the logbook, a clerk's save never verifies.
TEST_F(ContractTest, ClerkNeverSendsTheVerification) {
    session.HostSettings.Clerk = true;
    for (const char* window :
         {"frmAPTT", "frmCrossmatching", "frmBodyFluid", "frmTyphidot", "frmStool", "frmAPAS"}) {
        // Both modes are run against three buttons for each of six windows, which makes 36 saves,
        // including cmdVerify with verify mode on, where a verification would be most expected.
        for (bool verifyMode : {false, true}) {
            for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
                SCOPED_TRACE(QString("%1 %2 %3").arg(window, button).arg(verifyMode).toStdString());
                session.HostSettings.VerifyMode = verifyMode;
                TracingUser local(trace);
                auto w = makeWindow(window);
                local.onShown(window, [&](ui::Form& f, User& u) {
                    u.press(f.control(button));
                    // The button may already have closed the window, depending on its family, so
                    // cmdExam(1) is pressed only if it is still up.
                    if (f.isVisible()) u.press(f.control("cmdExam(1)"));
                });
                local.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
                trace.clear();
                w->Show(ui::vbModal);
                EXPECT_FALSE(tokens(trace).contains("verify")) << tokens(trace).toStdString();
                // Without this check an empty trace would pass the one above. Ending in commit
                // proves that the save did run and simply left the verification out.
                EXPECT_TRUE(tokens(trace).endsWith("commit"));
                EXPECT_TRUE(local.unexpected().empty()) << local.unexpected().join('\n').toStdString();
            }
        }
    }
    // The trace shows what was sent; this looks at the stored rows, so a flag set by some other
    // statement would be caught too.
    EXPECT_EQ(server.value("select count(*) from tbLabLogbook where Verified = 1"), "0");
}

TEST_F(ContractTest, BackInSignOffOrViewerKeepsOnlyTheFlagReadingFamiliesOpen) {
    struct Case {
        const char* window;
        bool viewerBack;  // false: Back in the sign-off dialog
        // For the flag-reading windows the count tells the two Backs apart: 0 when the sign-off
        // dialog was left, 1 when the viewer was reached first. The other families print once
        // either way and close.
        int printed;
        bool open;
    };
    const Case cases[] = {
        {"frmAPTT", false, 0, true},      {"frmCrossmatching", false, 0, true},
        {"frmAPTT", true, 1, true},       {"frmCrossmatching", true, 1, true},
        {"frmTyphidot", false, 1, false}, {"frmTyphidot", true, 1, false},
        {"frmStool", false, 1, false},    {"frmStool", true, 1, false},
        {"frmAPAS", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.window).arg(c.viewerBack).toStdString());
        // The session is shared by all cases, so a flag left by one Back would otherwise still be
        // set when the next window reads it.
        session.WindowFlags = {};
        auto w = makeWindow(c.window);
        w->viewerBack = c.viewerBack;
        // To reach the viewer at all, the sign-off has to be finished, so a case tests one Back at
        // a time.
        const auto out = press(*w, "cmdPrint", c.viewerBack ? SignOff::Finish : SignOff::Back);
        EXPECT_EQ(w->printed, c.printed);
        EXPECT_EQ(out.open, c.open);
        if (c.open) {
            EXPECT_TRUE(out.buttonsEnabled);
        }
        // Back comes after the save, so the data stays committed in every case, whether or not the
        // window closes.
        EXPECT_TRUE(tokens(trace).endsWith("commit"));
    }
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

// After Back in the sign-off dialog the window stays open; the next press runs the whole chain
// again, now as the update of the request that the first press logged.
TEST_F(ContractTest, PressAfterBackInTheSignOffSavesTheUpdateThenPrintsAndCloses) {
    auto w = makeWindow("frmAPTT");
    bool openAfterBack = false, enabledAfterBack = false;
    // Starting at -1 separates a script that never ran from one that saw no printing, which gives
    // 0.
    int printedAfterBack = -1;
    user.onShown("frmAPTT", [&](ui::Form& f, User& u) {
        u.press(f.control("cmdSave"));
        openAfterBack = f.isVisible();
        enabledAfterBack = f.control("cmdSave").Enabled();
        printedAfterBack = w->printed;
        u.press(f.control("cmdSave"));
    });
    // The two scripts for the same dialog are used in the order they are registered: Back for the
    // first press, Finish for the second.
    user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdBack")); });
    user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    trace.clear();
    w->Show(ui::vbModal);

    EXPECT_TRUE(openAfterBack);
    EXPECT_TRUE(enabledAfterBack);
    EXPECT_EQ(printedAfterBack, 0);
    EXPECT_EQ(tokens(trace), "begin check log own stock commit begin check edit own stock commit");
    QList<int> modes;
    for (const ado::TraceEntry& e : trace.entries())
        if (ado::procedureBaseName(e.text) == "Lab_Save_ContractTest")
            modes << e.parameters.at(1).toInteger();
    // The second parameter of the window's own procedure is 0 on the press that logs the request
    // and 1 on the press that edits it.
    EXPECT_EQ(modes, (QList<int>{0, 1}));
    EXPECT_EQ(contract::signOffRequests(trace), (QStringList{"R100", "R100"}));
    EXPECT_EQ(w->printed, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

TEST_F(ContractTest, InstrumentResultsPrintAtOnceWithoutSaveOrSignOff) {
    server.exec("insert into tblabinstrumentdlHemaresult (requestnum, ItemID) values ('R100', 'WBC')");
    auto w = makeWindow("frmBodyFluid");
    // Both start as the opposite of what is expected, so the test also fails if onAfterPress is
    // never called.
    bool printEnabled = false, saveEnabled = true;
    w->onAfterPress = [&] {
        printEnabled = w->control("cmdPrint").Enabled();
        saveEnabled = w->control("cmdSave").Enabled();
    };
    user.onShown("frmBodyFluid", [](ui::Form& f, User& u) { u.press(f.control("cmdSave")); });
    trace.clear();
    w->Show(ui::vbModal);
    // Only the lookup of instrument results was sent. There is no begin or commit, so pressing
    // cmdSave wrote nothing, yet the window printed once and closed.
    EXPECT_EQ(tokens(trace), "hema");
    EXPECT_EQ(w->printed, 1);
    EXPECT_TRUE(printEnabled);
    EXPECT_FALSE(saveEnabled);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().join('\n').toStdString();
}

}  // namespace
