// The report viewer as the user meets it: the sample report shown through Show_Report, and what
// Verify, Print, Back, Escape and the viewer's own print button do with a logbook row present or
// absent and for a clerk; a failing verification; the window's design.
#include "platform/report/Viewer.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

#include "ReportsFixture.h"
#include "core/Reports.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/CommandButton.h"

namespace reports_test {
namespace {

using ado::TraceEntry;
using core::frmReportViewer;

// The verification's message boxes share this title, success and failure alike, so the tests use
// it both to queue an answer and to check the box.
const QString kTitle = QStringLiteral("Result Verification.");
// Compared character by character, including the space before the line break.
const QString kVerified = QStringLiteral(
    "Result Successfully Verified!\nTo print result with Verifier press BACK button \nthen click Verify & "
    "Print again.");
const QString kNotSaved = QStringLiteral("The result was not verified: it has not been saved yet.");
const QString kClerk = QStringLiteral("The result was not verified: a clerk cannot verify results.");

enum class Action { Verify, Print, Back, Escape, PrintButton, CloseBox };
// Clerk also has a logbook row. What differs from Logbook is the user, so a refusal there cannot
// come from a missing row.
enum class State { Logbook, NoLogbook, Clerk };

// The tests open a report, register what the user will do once the viewer appears, and then show
// it. Afterwards they read the calls sent, the messages, the spool folder and the session's flags.
class ViewerTest : public ReportsTest {
protected:
    // Opens the sample with its parameters and its subreport, as a window's print procedure does.
    void openSample(const QString& requestNum) {
        QString db = QStringLiteral("LABORATORY");
        // Values fill the template's fields by position, so their order matters. Day number 45296
        // is 5 January 2024.
        com::Array params{lab.session.HospitalInfo.HospAddress, requestNum, vb::Date(45296.0),
                          QStringLiteral("Maria Santos, RMT"), QStringLiteral("Teresa De Leon, MD")};
        core::Open_Report(ui::App::Path() + QStringLiteral("\\Sample.rpt"), db, params);
        com::Array sub{QStringLiteral("GLU")};
        // Needs the report opened just above, since it looks for the subreport in the session's
        // current report.
        core::Open_Subreport(QStringLiteral("Reagents"), db, sub);
    }
    // Does not return until the viewer has closed. The user's actions and the answers to message
    // boxes must therefore be registered before this is called.
    void show(const QString& caption = QStringLiteral("Glucose")) {
        bool groupTree = false, direct = false;
        QString title = caption;
        com::Variant unused;
        core::Show_Report(groupTree, title, direct, unused);
    }
    // What the component sent for the verification: the transaction, the logbook look-up and the
    // procedure (the report's own queries left out).
    QStringList verification() const {
        // Goes through the whole trace of the test, earlier rounds included, so tests with several
        // rounds compare the end of the list. The look-up gets a fixed name in place of its SQL
        // text, which leaves the tests independent of how the query is worded.
        QStringList out;
        for (const TraceEntry& e : lab.traced()) {
            if (e.kind == TraceEntry::Kind::Procedure || e.kind == TraceEntry::Kind::BeginTrans ||
                e.kind == TraceEntry::Kind::CommitTrans || e.kind == TraceEntry::Kind::RollbackTrans)
                out << e.text;
            else if (e.text.contains(QLatin1String("tblablogbook"), Qt::CaseInsensitive))
                out << QStringLiteral("logbook look-up");
        }
        return out;
    }
    // Whether the last transaction call sent was a BeginTrans: a transaction is open.
    bool transactionOpen() const {
        // The last transaction call decides; a trace without one counts as closed. Called from
        // within a message box, this tells whether the box appeared before or after the commit or
        // rollback.
        bool open = false;
        for (const TraceEntry& e : lab.traced()) {
            if (e.kind == TraceEntry::Kind::BeginTrans) open = true;
            if (e.kind == TraceEntry::Kind::CommitTrans || e.kind == TraceEntry::Kind::RollbackTrans)
                open = false;
        }
        return open;
    }
    // The control names differ from the captions: cmdRelease is the Verify button, cmdverifyPrint
    // is Print and cmdEdit is Back.
    void act(frmReportViewer& v, User& u, Action a) {
        switch (a) {
            case Action::Verify:
                u.press(v.control("cmdRelease"));
                break;
            case Action::Print:
                u.press(v.control("cmdverifyPrint"));
                break;
            case Action::Back:
                u.press(v.control("cmdEdit"));
                break;
            case Action::Escape:
                u.key(v, Qt::Key_Escape);
                break;
            case Action::PrintButton:
                // This button belongs to the viewer control and is clicked directly through Qt,
                // not through User, so settle() is called here by hand. The same goes for close()
                // below.
                v.crViewer1().printButton()->click();
                User::settle();
                break;
            case Action::CloseBox:  // the title bar's close button
                v.close();
                User::settle();
                break;
        }
    }
};

// Verify reports its outcome in a message and leaves the viewer open. Print runs the same
// verification without a message, then prints and closes, even when there is no logbook row or the
// user is a clerk. The viewer's own print button prints without verifying, and only Back sets
// ViewerEditPressed.
TEST_F(ViewerTest, ButtonsKeysAndThePrintEventByLogbookAndUser) {
    const QStringList sent{"BeginTrans", "logbook look-up", "laboratory..LAB_Save_VerifyResults",
                           "CommitTrans"};
    // The look-up itself runs inside the transaction, so a missing row still ends in a commit,
    // with no procedure call in between.
    const QStringList nothingToVerify{"BeginTrans", "logbook look-up", "CommitTrans"};
    struct Case {
        const char* label;
        Action action;
        State state;
        QStringList calls;
        QString message;  // the one message box shown, if any
        bool staysOpen;
        int printed;
        bool editPressed;
    } cases[] = {
        {"verify", Action::Verify, State::Logbook, sent, kVerified, true, 0, false},
        {"verify unsaved", Action::Verify, State::NoLogbook, nothingToVerify, kNotSaved, true, 0, false},
        {"verify as clerk", Action::Verify, State::Clerk, {}, kClerk, true, 0, false},
        {"print", Action::Print, State::Logbook, sent, {}, false, 1, false},
        {"print unsaved", Action::Print, State::NoLogbook, nothingToVerify, {}, false, 1, false},
        {"print as clerk", Action::Print, State::Clerk, {}, {}, false, 1, false},
        {"back", Action::Back, State::Logbook, {}, {}, false, 0, true},
        {"back unsaved", Action::Back, State::NoLogbook, {}, {}, false, 0, true},
        {"escape", Action::Escape, State::Logbook, {}, {}, false, 0, false},
        {"escape as clerk", Action::Escape, State::Clerk, {}, {}, false, 0, false},
        {"print button", Action::PrintButton, State::Logbook, {}, {}, false, 1, false},
        {"print button unsaved", Action::PrintButton, State::NoLogbook, {}, {}, false, 1, false},
        {"close box", Action::CloseBox, State::Logbook, {}, {}, false, 0, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case has a request of its own, R-1001 to R-1013, so a row verified in one round
        // cannot influence the next.
        const QString request = QStringLiteral("R-%1").arg(1000 + ++n);
        seedSample(request, c.state != State::NoLogbook);
        lab.session.HostSettings.Clerk = c.state == State::Clerk;
        lab.session.HostSettings.EmployeeCode = QStringLiteral("E-7");
        // Emptied in each round, so that the number of spool files belongs to this case alone.
        QDir(spool()).removeRecursively();
        openSample(request);
        const size_t messagesBefore = lab.user.messages().size();
        // An answer is queued only for the cases that expect a box.
        if (!c.message.isEmpty()) lab.user.answer(kTitle, ui::vbOK);
        // Taken after the report has been opened, so what Open_Report and Open_Subreport sent is
        // not counted against the viewer.
        const qsizetype traceStart = lab.traced().size();
        bool stillOpen = false;
        lab.user.onShown<frmReportViewer>([&](frmReportViewer& v, User& u) {
            act(v, u, c.action);
            // Read straight after the action and before the Escape below, which would close the
            // window in any case. That Escape is needed where the viewer stays open, or show()
            // would not return.
            stillOpen = v.isVisible();
            if (stillOpen) u.key(v, Qt::Key_Escape);
        });
        show();

        // Compares the last entries with the expected calls. With no calls expected the slice is
        // empty and matches whatever was sent, so the check that follows does the work for those
        // cases.
        EXPECT_EQ(verification().mid(verification().size() - c.calls.size()), c.calls);
        if (c.calls.isEmpty()) {
            // Nothing at all may have been sent since the viewer was shown, not even a look-up.
            EXPECT_EQ(lab.traced().size(), traceStart);
        }
        // Without a logbook row the query yields "<no row>". Otherwise Verified is "True" just for
        // the cases that reached the procedure, and "False" after Back, Escape, the viewer's print
        // button, the close box and for the clerk.
        EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = ?", {request}),
                  c.state == State::NoLogbook ? QStringLiteral("<no row>")
                                              : QString(c.calls == sent ? "True" : "False"));
        if (c.calls == sent) {
            EXPECT_EQ(lab.query("select VerifiedBy from tbLabLogbook where RequestNum = ?", {request}),
                      "E-7");
        }
        // Stops here on a wrong count, because the next lines read the last message.
        ASSERT_EQ(lab.user.messages().size(), messagesBefore + (c.message.isEmpty() ? 0 : 1));
        if (!c.message.isEmpty()) {
            const User::Message& m = lab.user.messages().back();
            EXPECT_EQ(m.text, c.message);
            EXPECT_EQ(m.title, kTitle);
            // Success has no icon; the two refusals carry the information icon.
            EXPECT_EQ(m.icon, c.message == kVerified ? 0 : ui::vbInformation);
            EXPECT_EQ(m.buttons, ui::vbOKOnly);
        }
        EXPECT_EQ(stillOpen, c.staysOpen);
        EXPECT_EQ(int(spooled().size()), c.printed);
        EXPECT_EQ(lab.session.WindowFlags.ViewerEditPressed, c.editPressed);
        // The session's report is gone however the viewer was left.
        EXPECT_EQ(lab.session.crxReport, nullptr);
        // Stays false even after a successful verification, because Show_Report does not ask the
        // viewer for it; a later test turns that on with setWithVerification.
        EXPECT_FALSE(lab.session.WindowFlags.ViewerVerified);
    }
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("\n").toStdString();
}

// The sample report with its parameters, rows and subreport, on screen and on paper.
TEST_F(ViewerTest, ShowsAndPrintsTheSampleWithItsParametersRowsAndSubreport) {
    seedSample(QStringLiteral("R-1001"), true);
    // A second request with a result of its own. Its text "not mine" must appear nowhere, which
    // shows that the report picks its rows by request number.
    lab.seedRequest("R-2002").examCode(QStringLiteral("GLU")).hospNum(QStringLiteral("H-88"));
    lab.exec(
        "insert into tbLabResultNValues (RequestNum, ItemId, strResult) values ('R-2002', 'Other', 'not "
        "mine')");
    openSample(QStringLiteral("R-1001"));
    QString screen;
    QString caption;
    lab.user.onShown<frmReportViewer>([&](frmReportViewer& v, User& u) {
        caption = v.windowTitle();
        // The document is read while the viewer exists, before Print closes it.
        screen = v.crViewer1().document()->toPlainText();
        // Print verifies without a message, prints and closes the window. That is why no answer is
        // queued and no Escape follows.
        u.press(v.control("cmdverifyPrint"));
    });
    show(QStringLiteral("Fasting Blood Sugar"));

    EXPECT_EQ(caption, QStringLiteral("Fasting Blood Sugar"));
    ASSERT_EQ(spooled(), QStringList{QStringLiteral("Sample-0001.pdf")});
    const QString paper = pdfText(spool() + QStringLiteral("/Sample-0001.pdf"));
    // Screen and paper are held to the same list of texts, so something lost in only one of them
    // is noticed.
    for (const QString& page : {screen, paper}) {
        for (const char* expected : {"GENERAL HOSPITAL", "12 RIZAL AVENUE", "DELA CRUZ, JUAN", "R-1001",
                                     "01/05/2024", "< 1.2", "Urea", "7.5", "Reagents for GLU",
                                     "Glucose oxidase", "1.50", "Maria Santos, RMT", "Teresa De Leon, MD"})
            EXPECT_TRUE(page.contains(QLatin1String(expected))) << expected << "\n" << page.toStdString();
        EXPECT_FALSE(page.contains(QLatin1String("not mine")));
    }
    // The print button alone has marked the request as verified.
    EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = 'R-1001'"), "True");
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("\n").toStdString();
}

// The logbook update is made to fail. Verify and Print must then behave alike: roll back, show the
// error, print nothing and leave the viewer open.
TEST_F(ViewerTest, AFailedVerificationRollsBackBeforeItsMessageAndKeepsTheViewerOpen) {
    struct Case {
        const char* label;
        Action action;
    } cases[] = {{"verify", Action::Verify}, {"print", Action::Print}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString request = QStringLiteral("R-%1").arg(3000 + ++n);
        seedSample(request, true);
        // The trigger stops updates of the logbook but not inserts or reads, so seeding and the
        // look-up still work and the failure comes from the procedure. The second round finds the
        // trigger already there, hence "if not exists".
        lab.exec(
            QStringLiteral("create trigger if not exists trLocked before update on tbLabLogbook "
                           "begin select raise(abort, 'logbook locked'); end"));
        QDir(spool()).removeRecursively();
        openSample(request);
        lab.user.answer(kTitle, ui::vbOK);
        // Starts as true, so the check below also fails if no message box appears. The -1 of
        // pointerDuringMessage serves the same end.
        bool openDuringMessage = true;
        // The spy is created before the window exists; this stays null until the viewer is shown
        // and passes its address on.
        frmReportViewer* viewer = nullptr;
        int pointerDuringMessage = -1;
        MessageSpy spy([&](const ui::MessageBox&) {
            openDuringMessage = transactionOpen();
            if (viewer) pointerDuringMessage = viewer->MousePointer();
        });
        bool stillOpen = false;
        int pointer = -1;
        lab.user.onShown<frmReportViewer>([&](frmReportViewer& v, User& u) {
            viewer = &v;
            act(v, u, c.action);
            // Visibility and pointer are read once the message has been answered and before Escape
            // closes the window.
            stillOpen = v.isVisible();
            pointer = v.MousePointer();
            u.key(v, Qt::Key_Escape);
        });
        show();

        EXPECT_FALSE(openDuringMessage);
        // The last four entries are this round's attempt. The procedure was called, and a rollback
        // took the place of the commit.
        EXPECT_EQ(verification().mid(verification().size() - 4),
                  (QStringList{"BeginTrans", "logbook look-up", "laboratory..LAB_Save_VerifyResults",
                               "RollbackTrans"}));
        const User::Message& m = lab.user.messages().back();
        // The database's own text stands between the brackets, so the start, the middle and the
        // end are checked separately.
        EXPECT_TRUE(m.text.startsWith(QLatin1String("Data was not saved! Error: [")));
        EXPECT_TRUE(m.text.contains(QLatin1String("logbook locked")));
        EXPECT_TRUE(m.text.endsWith(QLatin1String("]")));
        EXPECT_EQ(m.icon, ui::vbCritical);
        EXPECT_EQ(m.title, kTitle);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(pointerDuringMessage, ui::vbHourglass);  // the normal pointer returns after the message
        EXPECT_EQ(pointer, ui::vbDefault);
        // A failed verification stops Print before its print-out.
        EXPECT_TRUE(spooled().isEmpty());
        EXPECT_EQ(lab.query("select Verified from tbLabLogbook where RequestNum = ?", {request}), "False");
    }
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("\n").toStdString();
}

TEST_F(ViewerTest, SuccessMessageComesAfterTheCommit) {
    seedSample(QStringLiteral("R-1001"), true);
    openSample(QStringLiteral("R-1001"));
    lab.user.answer(kTitle, ui::vbOK);
    // Starts with the wrong value, so the test cannot pass without a message box.
    bool openDuringMessage = true;
    QString verifiedDuringMessage;
    // Both values are taken while the box is on screen. Read after show() had returned, they would
    // say nothing about the order of commit and message.
    MessageSpy spy([&](const ui::MessageBox&) {
        openDuringMessage = transactionOpen();
        verifiedDuringMessage = lab.query("select Verified from tbLabLogbook where RequestNum = 'R-1001'");
    });
    lab.user.onShown<frmReportViewer>([&](frmReportViewer& v, User& u) {
        u.press(v.control("cmdRelease"));
        u.key(v, Qt::Key_Escape);
    });
    show();
    EXPECT_FALSE(openDuringMessage);
    EXPECT_EQ(verifiedDuringMessage, "True");
}

// Both rounds verify successfully. The session's flag follows only in the round where the viewer
// was told to report back through setWithVerification.
TEST_F(ViewerTest, ViewerVerifiedOnlyWhenGivenWithVerification) {
    for (bool withVerification : {false, true}) {
        SCOPED_TRACE(withVerification);
        // Two requests, so that each round starts with an unverified one.
        seedSample(withVerification ? QStringLiteral("R-5002") : QStringLiteral("R-5001"), true);
        // Relies on seedSample having made its request the session's current one.
        openSample(lab.session.RequestInfo.RequestNum);
        // Cleared after opening and before the viewer is built, so a true value afterwards can
        // only come from this round's viewer.
        lab.session.WindowFlags.ViewerVerified = false;
        lab.user.answer(kTitle, ui::vbOK);
        // Built directly instead of through Show_Report, so that setWithVerification can be called
        // on it.
        frmReportViewer v(lab.session);
        v.setWithVerification(withVerification);
        v.setCaption(QStringLiteral("Glucose"));
        // Already true before the window is shown or Verify is pressed, so it does not by itself
        // tell that a verification took place.
        EXPECT_TRUE(v.ResultVerified());
        lab.user.onShown<frmReportViewer>([](frmReportViewer& w, User& u) {
            u.press(w.control("cmdRelease"));
            u.key(w, Qt::Key_Escape);
        });
        // Modal: the call returns after the handler's Escape has closed the window, and the flags
        // are checked then.
        v.Show(ui::vbModal);
        EXPECT_EQ(lab.session.WindowFlags.ViewerVerified, withVerification);
        EXPECT_EQ(lab.session.crxReport, nullptr);
    }
}

// A request that has just been verified is not skipped by Print: the procedure and its commit are
// sent a second time.
TEST_F(ViewerTest, VerifyThenPrintSendsTheStatementEachTime) {
    seedSample(QStringLiteral("R-1001"), true);
    openSample(QStringLiteral("R-1001"));
    // One answer is enough, because only Verify shows a box; Print stays silent when it succeeds.
    lab.user.answer(kTitle, ui::vbOK);
    lab.user.onShown<frmReportViewer>([](frmReportViewer& v, User& u) {
        u.press(v.control("cmdRelease"));
        // Space presses the button from the keyboard. Print then closes the viewer, so no Escape
        // is needed.
        u.key(v.control("cmdverifyPrint"), Qt::Key_Space);
    });
    show();
    EXPECT_EQ(verification().count(QStringLiteral("laboratory..LAB_Save_VerifyResults")), 2);
    EXPECT_EQ(verification().count(QStringLiteral("CommitTrans")), 2);
    EXPECT_EQ(int(spooled().size()), 1);
}

// With both flags set on the viewer itself, it still shows one page without a group tree and
// prints nothing. Direct printing without a window is done by Show_Report, not by this form.
TEST_F(ViewerTest, GroupTreeAndDirectPrintFlagsLeaveTheDisplayAlone) {
    struct Case {
        bool groupTree, directPrint;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupTree);
        seedSample(c.groupTree ? QStringLiteral("R-6002") : QStringLiteral("R-6001"), true);
        openSample(lab.session.RequestInfo.RequestNum);
        frmReportViewer v(lab.session);
        v.setShowGroupTree(c.groupTree);
        v.setCaption(QStringLiteral("Glucose"));
        v.setDirectPrint(c.directPrint);
        // Zero pages and a visible tree are both wrong answers, so the test fails if the viewer
        // never appears.
        int pages = 0;
        bool tree = true;
        lab.user.onShown<frmReportViewer>([&](frmReportViewer& w, User& u) {
            pages = w.crViewer1().pageCount();
            tree = w.crViewer1().DisplayGroupTree() || w.crViewer1().EnableGroupTree();
            u.key(w, Qt::Key_Escape);
        });
        v.Show(ui::vbModal);
        EXPECT_EQ(pages, 1);
        EXPECT_FALSE(tree);
        EXPECT_TRUE(spooled().isEmpty());
    }
}

TEST_F(ViewerTest, DesignMaximisedWithItsFourButtons) {
    seedSample(QStringLiteral("R-1001"), true);
    openSample(QStringLiteral("R-1001"));
    // Places and sizes are in twips, as the controls report them. The fourth button, cmdClose,
    // belongs to the design but is not visible.
    struct Button {
        const char* name;
        const char* caption;
        int left, top, width, height;
        ui::Color color;
        bool visible;
    } buttons[] = {
        {"cmdRelease", "&Verify", 12840, 80, 1935, 375, 0x0000C000, true},
        {"cmdverifyPrint", "&Print", 14820, 80, 1935, 375, 0x0000C000, true},
        {"cmdEdit", "&Back", 16800, 80, 1935, 375, 0x000080FF, true},
        {"cmdClose", "&Close", 17040, 1200, 1935, 495, 0x000000FF, false},
    };
    lab.user.onShown<frmReportViewer>([&](frmReportViewer& v, User& u) {
        EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(v.control("crViewer1").Left(), 0);
        EXPECT_EQ(v.control("crViewer1").Top(), 0);
        // The control measures in twips and the Qt window in pixels, so the window's size is
        // converted before comparing. The report area fills the whole window, and the buttons lie
        // over it.
        EXPECT_EQ(v.control("crViewer1").Width(), v.width() * ui::twipsPerPixel);
        EXPECT_EQ(v.control("crViewer1").Height(), v.height() * ui::twipsPerPixel);
        for (const Button& b : buttons) {
            SCOPED_TRACE(b.name);
            auto& c = v.control<controls::CommandButton>(QString::fromLatin1(b.name));
            EXPECT_EQ(c.Caption(), QString::fromLatin1(b.caption));
            EXPECT_EQ(c.Left(), b.left);
            EXPECT_EQ(c.Top(), b.top);
            EXPECT_EQ(c.Width(), b.width);
            EXPECT_EQ(c.Height(), b.height);
            EXPECT_EQ(c.BackColor(), b.color);
            EXPECT_EQ(c.FontName(), QStringLiteral("Arial"));
            EXPECT_DOUBLE_EQ(c.FontSize(), 11.25);
            EXPECT_TRUE(c.FontBold());
            EXPECT_EQ(c.Visible(), b.visible);
        }
        EXPECT_EQ(v.crViewer1().pageCount(), 1);
        // The picture goes to the folder named by the environment variable, or to the test's own
        // folder if none is set, so the save below has a target either way.
        const QString shot = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR", lab.dir.path()) +
                             QStringLiteral("/frmReportViewer.png");
        EXPECT_TRUE(v.grab().toImage().save(shot));
        u.key(v, Qt::Key_Escape);
    });
    show();
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("\n").toStdString();
}

// On a screen 1024 to 1250 pixels wide the buttons stay inside the window (Print and Back can be
// reached); where the designed row fits, each keeps its designed place.
TEST_F(ViewerTest, ButtonsStayInsideTheWindowOnNarrowerScreens) {
    seedSample(QStringLiteral("R-1001"), true);
    openSample(QStringLiteral("R-1001"));
    lab.user.onShown<frmReportViewer>([&](frmReportViewer& v, User& u) {
        // A maximised window takes its size from the screen, so it is set to normal before the
        // widths are tried.
        v.setWindowState(Qt::WindowNoState);
        for (int width : {1024, 1100, 1250, 1280, 1600}) {
            SCOPED_TRACE(width);
            v.resize(width, 700);
            // Lets the resize reach the form, which moves its buttons in response; without this
            // the old places could be measured.
            QCoreApplication::processEvents();
            ASSERT_EQ(v.width(), width);
            for (const char* name : {"cmdRelease", "cmdverifyPrint", "cmdEdit", "cmdClose"}) {
                const QWidget* b = v.control(QString::fromLatin1(name)).widget();
                // The whole button must lie inside, not just its left edge. cmdClose is held to
                // this as well, although it is hidden.
                EXPECT_TRUE(v.rect().contains(b->geometry())) << name << " at " << b->geometry().x();
            }
            // At 15 twips to a pixel cmdClose ends at 17040 + 1935 = 18975 twips, which is 1265
            // pixels. A width of 1280 therefore holds the designed row, while 1250 does not.
            if (width >= 1280) {
                EXPECT_EQ(v.control("cmdRelease").Left(), 12840);
                EXPECT_EQ(v.control("cmdverifyPrint").Left(), 14820);
                EXPECT_EQ(v.control("cmdEdit").Left(), 16800);
                EXPECT_EQ(v.control("cmdClose").Left(), 17040);
            } else {
                // On a narrow window only the distance is fixed: 14820 - 12840 = 1980, the same as
                // in the design.
                EXPECT_EQ(v.control("cmdverifyPrint").Left() - v.control("cmdRelease").Left(), 1980)
                    << "the row moves as one";
            }
        }
        // Unlike the picture in the design test, this one is taken only when a folder has been
        // named.
        if (const QString dir = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR"); !dir.isEmpty()) {
            v.resize(1024, 700);
            QCoreApplication::processEvents();
            v.grab().save(dir + QStringLiteral("/frmReportViewer-1024.png"));
        }
        u.key(v, Qt::Key_Escape);
    });
    show();
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("\n").toStdString();
}

}  // namespace
}  // namespace reports_test
