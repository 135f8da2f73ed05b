/*
 * Checks the routines that result windows share: key filtering, enabling of buttons and the
 * MedTech frame, resizing, text selection and opening the result viewer. The windows are small
 * forms built from design tables that hold just the controls a routine reaches, or lack one on
 * purpose. Where a routine depends on focus or on a window being up, a handler is queued on the
 * User before the window is shown; it acts while the window is open and stores what it sees in
 * locals, which are checked afterwards. The viewer tests swap the real viewer for recording
 * classes, leave it out, or open it on seeded data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/TestWindow.h"
#include "core/WindowUtilities.h"
#include "platform/com/Registry.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Runtime.h"
#include "support/LabFixture.h"

using ::testing::ElementsAre;

namespace {

// Controls start disabled, so one found enabled later was switched on by the routine under test.
ui::Props disabled() {
    ui::Props p;
    p.enabled = false;
    return p;
}

// A window with the named controls, each disabled at design time.
class Sample : public ui::Form {
public:
    explicit Sample(const QStringList& names) : ui::Form("frmSample", props(), design(names)) {}

private:
    static ui::FormProps props() {
        ui::FormProps p;
        p.width = 4000;
        p.height = 3000;
        return p;
    }
    // The name chooses the kind: "fraMedTech" becomes a frame, while "cmdSave" and any other name
    // without the "fra" prefix becomes a button.
    static ui::Design design(const QStringList& names) {
        ui::Design d;
        for (const QString& n : names)
            d.emplace_back(n, n.startsWith("fra") ? ui::Frame : ui::Button, disabled());
        return d;
    }
};

// A rejected key gives 0 and one beep. Letters match whatever their case, so 'B' passes for "abc",
// and backspace (8) passes only when the flag allows it, whatever the list holds.
TEST(FilterKey, KeepsAllowedCharactersAndBeepsOtherwise) {
    struct Case {
        const char* allowed;
        bool backspace;
        int key;
        int expected;
    } cases[] = {
        {"1234567890.", true, '5', '5'},
        {"1234567890.", true, '.', '.'},
        {"1234567890.", true, 8, 8},
        {"1234567890.", true, 'a', 0},
        {"1234567890.", false, 8, 0},
        {"1234567890.SIRMDCN*<>=+-/", true, 's', 's'},  // returned as typed, not upper-cased
        {"1234567890.SIRMDCN*<>=+-/", true, 'S', 'S'},
        {"1234567890.SIRMDCN*<>=+-/", true, 'x', 0},
        {"abc", false, 'B', 'B'},
    };
    User user;
    // The user's count runs on through the whole table, so this is a running total too: it ends at
    // 3, for 'a', the refused backspace and 'x'.
    int beeps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.allowed) + " " + std::to_string(c.key));
        int16_t key = int16_t(c.key);
        QString allowed = c.allowed;
        bool backspace = c.backspace;
        EXPECT_EQ(core::Filter_Key(key, allowed, backspace), c.expected);
        if (c.expected == 0) ++beeps;
        EXPECT_EQ(user.beeps(), beeps);
    }
}

TEST(ApplyMTRights, TheFrameIsDisabledForAClerkAndEnabledOtherwise) {
    core::Session& session = core::Session::renew();
    Sample w({"fraMedTech"});
    w.Load();
    session.HostSettings.Clerk = false;
    core::Apply_MT_Rights(w);
    EXPECT_TRUE(w.control("fraMedTech").Enabled());  // even though its design disables it
    session.HostSettings.Clerk = true;
    core::Apply_MT_Rights(w);
    EXPECT_FALSE(w.control("fraMedTech").Enabled());

    // The frame is required: a window without it raises an error and is not skipped.
    Sample without({"cmdSave"});
    EXPECT_THROW(core::Apply_MT_Rights(without), vb::Error);
}

// The order is Print, Verify, Save, and an error does not undo what was already set. A window that
// lacks one button is therefore left partly switched.
TEST(EnableButtons, SetsPrintVerifyAndSaveInOrderAndStopsAtTheFirstMissing) {
    core::Session::renew();
    bool on = true;
    Sample all({"cmdSave", "cmdVerify", "cmdPrint"});
    core::Enable_Buttons(all, on);
    for (const char* b : {"cmdSave", "cmdVerify", "cmdPrint"}) EXPECT_TRUE(all.control(b).Enabled()) << b;

    Sample noVerify({"cmdSave", "cmdPrint"});
    EXPECT_THROW(core::Enable_Buttons(noVerify, on), vb::Error);
    EXPECT_TRUE(noVerify.control("cmdPrint").Enabled());  // before the missing one
    EXPECT_FALSE(noVerify.control("cmdSave").Enabled());  // after it: untouched

    // Print comes first, so without it neither of the other two is reached.
    Sample noPrint({"cmdSave", "cmdVerify"});
    EXPECT_THROW(core::Enable_Buttons(noPrint, on), vb::Error);
    EXPECT_FALSE(noPrint.control("cmdVerify").Enabled());
    EXPECT_FALSE(noPrint.control("cmdSave").Enabled());
}

TEST(ResizeForm, AWindowsNameChangesNothing) {
    core::Session::renew();
    Sample w({"cmdSave"});
    w.Load();
    // A known position and size, so that any move or resize would show.
    w.Move(100, 200, 4000, 3000);
    // The argument is a text and not a window, so there is nothing to resize; the open window must
    // not be touched in its place.
    for (const char* name : {"frmBodyFluid", "frmAfb", "frmCrossmatching", "frmAPTT", "frmFecalysis"})
        core::Resize_Form(com::Variant(name));
    EXPECT_EQ(w.Left(), 100);
    EXPECT_EQ(w.Top(), 200);
    EXPECT_EQ(w.Width(), 4000);
    EXPECT_EQ(w.Height(), 3000);
}

TEST(ResizeForm, AMaximizedWindowChangesNothing) {
    core::Session& session = core::Session::renew();
    std::vector<WindowEvent> log;
    auto w = std::make_shared<TestWindow>(session, "frmAPTT", log, 4000, nullptr);
    w->Load();
    w->Move(100, 200, 4000, 3000);
    // Maximized after the move, so the position and size compared below are those set by Move.
    w->setWindowState(Qt::WindowMaximized);
    // Passed as an object this time, so it is the maximized state, not the kind of argument, that
    // keeps the size.
    core::Resize_Form(com::Variant(com::ObjectPtr(w)));
    EXPECT_EQ(w->Left(), 100);
    EXPECT_EQ(w->Top(), 200);
    EXPECT_EQ(w->Width(), 4000);
    EXPECT_EQ(w->Height(), 3000);
}

// The routine takes no argument and acts on whatever has the focus, so the window must be shown
// and the focus set before each call.
TEST(SelectActiveText, SelectsTheWholeTextOfTheFocusedTextBoxOnly) {
    core::Session::renew();
    ui::Design d;
    ui::Props text;
    text.text = "12.5";
    text.width = 1200;
    d.emplace_back("txtResult", ui::TextBox, text);
    ui::Props button;
    button.top = 600;
    button.caption = "OK";
    d.emplace_back("cmdOK", ui::Button, button);
    ui::FormProps fp;
    fp.width = 4000;
    fp.height = 3000;
    ui::Form w("frmSample", fp, d);

    User user;
    // -1 is no possible length, so a handler that never ran cannot pass for an empty selection.
    int selected = -1, untouched = -1;
    user.onShown("frmSample", [&](ui::Form& f, User& u) {
        auto& box = f.control<controls::TextBox>("txtResult");
        u.focus(box);
        // Puts the caret inside "12.5": selecting from there to the end would give 2, while the
        // whole text gives 4.
        box.setSelStart(2);
        core::Select_ActiveText();
        selected = box.SelLength();
        u.focus(f.control("cmdOK"));
        // Drops the selection left by the first call; otherwise its length of 4 would still be
        // there and hide whether the second call did anything.
        box.setSelStart(1);
        core::Select_ActiveText();
        untouched = box.SelLength();
        f.Unload();
    });
    w.Show();
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(untouched, 0);
}

// Both controls hold text and take the focus, but only a plain TextBox gets its text selected.
TEST(SelectActiveText, LeavesARichTextBoxOrAComboBoxAsItIs) {
    core::Session::renew();
    ui::Design d;
    ui::Props rich;
    rich.text = "Hemolysed";
    rich.width = 2400;
    rich.height = 900;
    d.emplace_back("rtfRemarks", ui::RichTextBox, rich);
    ui::Props combo;
    combo.text = "ELISA";
    combo.top = 1200;
    combo.width = 2400;
    d.emplace_back("cboMethod", ui::ComboBox, combo);
    ui::FormProps fp;
    fp.width = 4000;
    fp.height = 3000;
    ui::Form w("frmSample", fp, d);

    User user;
    int richStart = -1, richLength = -1, comboLength = -1, comboCursor = -1;
    user.onShown("frmSample", [&](ui::Form& f, User& u) {
        auto& rtf = f.control<controls::RichTextBoxControl>("rtfRemarks");
        u.focus(rtf);
        // A caret away from the start shows that neither the position nor the selection changes.
        rtf.box()->setSelStart(3);
        core::Select_ActiveText();
        richStart = rtf.box()->SelStart();
        richLength = rtf.box()->SelLength();

        auto& cbo = f.control<controls::ComboBox>("cboMethod");
        u.focus(cbo);
        // Qt gives a line edit only for an editable combo box, so this step relies on cboMethod
        // being one.
        cbo.combo()->lineEdit()->setCursorPosition(2);
        core::Select_ActiveText();
        comboLength = int(cbo.combo()->lineEdit()->selectedText().size());
        comboCursor = cbo.combo()->lineEdit()->cursorPosition();
        f.Unload();
    });
    w.Show();
    EXPECT_EQ(richStart, 3);
    EXPECT_EQ(richLength, 0);
    EXPECT_EQ(comboLength, 0);
    EXPECT_EQ(comboCursor, 2);
}

// A viewer that records what is set on it, in order. Each row of the table below registers its own
// class under the viewer's ProgID: complete, without ViewMode, or with a Show_Results that fails.
struct ViewerLog {
    QStringList steps;
};
// The viewer is created through its registered class, so the test never holds the object. This one
// log is shared by all recording viewers and has to be cleared before each case.
ViewerLog& viewerLog() {
    static ViewerLog log;
    return log;
}

// Keeps only a reference to its class description, which must therefore outlive the object.
class RecordingViewer : public com::Object {
public:
    explicit RecordingViewer(const com::ClassInfo& info) : info_(info) {}
    const com::ClassInfo& classInfo() const override { return info_; }

private:
    const com::ClassInfo& info_;
};

// Builds the class description without its create function, which the test adds once the
// description has its final address.
com::ClassInfo recordingViewerClass(const char* clsid, bool withViewMode, bool showFails) {
    com::ClassInfo info{
        "labresultviewer", "mossgate.labresultviewer", com::guid(clsid), "_labresultviewer", {}, {}, {}};
    // The properties get consecutive ids in the order of the list. ViewMode is last, so leaving it
    // out does not shift the others.
    com::DispId id = 0x68030000;
    for (const char* name : {"Idnumber", "UserId", "HospitalNumber", "CSNumber", "ViewMode"}) {
        if (!withViewMode && QLatin1String(name) == QLatin1String("ViewMode")) continue;
        info.members.push_back({name,
                                com::PropertyPut,
                                id++,
                                {{name, "String"}},
                                {},
                                [name](com::Object&, std::span<com::Variant> args) -> com::Variant {
                                    // The name is captured as a pointer to a literal, so it stays
                                    // valid after this function returns.
                                    viewerLog().steps << QString("%1=%2").arg(name, args[0].toString());
                                    return {};
                                }});
    }
    info.members.push_back({"Show_Results",
                            com::Method,
                            0x60030000,
                            {},
                            {},
                            [showFails](com::Object&, std::span<com::Variant>) -> com::Variant {
                                // Noted before the failure is raised, so the log shows that the
                                // call was reached even when it fails.
                                viewerLog().steps << "Show_Results";
                                if (showFails) vb::raise(vb::errInvalidNull);
                                return {};
                            }});
    return info;
}

TEST(ShowResultViewer, SetsThePatientInOrderThenShowsOrReportsAnyFailure) {
    struct Case {
        const char* name;
        const char* clsid;
        bool withViewMode, showFails;
        // The steps expected in the log, including the one that fails.
        QStringList steps;
        bool message;
    };
    // CSNumber has nothing after the equals sign because the test passes an empty text for it.
    const QStringList patient = {"Idnumber=ID-1", "UserId=E042", "HospitalNumber=900001", "CSNumber="};
    const Case cases[] = {
        {"shown", "{1C0E7A52-3F1B-4D5C-9E2A-6B7D8C9E0F11}", true, false,
         patient + QStringList{"ViewMode=0", "Show_Results"}, false},
        {"a member missing", "{1C0E7A52-3F1B-4D5C-9E2A-6B7D8C9E0F12}", false, false, patient, true},
        {"Show_Results fails", "{1C0E7A52-3F1B-4D5C-9E2A-6B7D8C9E0F13}", true, true,
         patient + QStringList{"ViewMode=0", "Show_Results"}, true},
    };
    // Leaves the fixture's own viewer out, so that the ProgID leads to the classes registered
    // below.
    LabFixture lab({.resultViewer = false});
    // Held by pointer because the registry and the create functions keep the address of each
    // description; growing the vector must not move them.
    std::vector<std::unique_ptr<com::ClassInfo>> classes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        classes.push_back(
            std::make_unique<com::ClassInfo>(recordingViewerClass(c.clsid, c.withViewMode, c.showFails)));
        const com::ClassInfo* info = classes.back().get();
        classes.back()->create = [info] { return std::make_shared<RecordingViewer>(*info); };
        ASSERT_EQ(com::registerClasses({info}), com::hrOk);
        viewerLog().steps.clear();
        // Messages add up over the cases, so each case compares with the count before its own
        // call.
        const size_t before = lab.user.messages().size();
        // An answer is queued only where a message is expected; a box in any other case would find
        // none waiting.
        if (c.message) lab.user.answer(ui::App::Title(), ui::vbOK);

        QString id = "ID-1", user = "E042", hosp = "900001", cs;
        core::Show_ResultViewer(id, user, hosp, cs);

        EXPECT_EQ(viewerLog().steps, c.steps);
        ASSERT_EQ(lab.user.messages().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(lab.user.messages().back().text, "Unable to load Result Viewer.");
            EXPECT_EQ(lab.user.messages().back().icon, ui::vbExclamation);
        }
    }
    // Over all three cases, nothing came up that the script had not foreseen.
    EXPECT_TRUE(lab.user.unexpected().empty());
}

TEST(ShowResultViewer, WithoutTheViewerShowsTheMessageOncePerCall) {
    LabFixture lab({.resultViewer = false});
    QString id = "ID-1", user = "E042", hosp = "900001", cs;
    // A failed start is not remembered: the second call tries again and reports again, so each
    // pass queues its own answer.
    for (int i = 0; i < 2; ++i) {
        lab.user.answer(ui::App::Title(), ui::vbOK);
        core::Show_ResultViewer(id, user, hosp, cs);
    }
    ASSERT_EQ(lab.user.messages().size(), 2u);
    EXPECT_EQ(lab.user.messages()[0].text, "Unable to load Result Viewer.");
    EXPECT_EQ(lab.user.messages()[0].icon, ui::vbExclamation);
}

TEST(ShowResultViewer, OpensTheViewerForThePatient) {
    LabFixture lab;
    lab.seedRequest("R7").exam("H", "U").examCode("URI");
    // The viewer lists results from the logbook, so the request needs a row there for the same
    // hospital number that is passed below.
    lab.exec(
        "insert into tbLabLogbook (RequestNum, HospNum, LabExamId, SampleSubmitted, Verified) "
        "values ('R7', '900001', 'URI', '2024-01-05 08:30:00', 1)");
    QStringList rows;
    lab.user.onShown("frmResultInquiry", [&](ui::Form& w, User& u) {
        auto& grid = *w.control<controls::FlexGridControl>("grdResults").grid();
        // Row 0 holds the headings. Columns 0 and 2 are joined with a blank, which gives "R7 Exam
        // URI" for the single seeded row.
        for (int r = 1; r < grid.Rows(); ++r) rows << grid.TextMatrix(r, 0) + " " + grid.TextMatrix(r, 2);
        u.press(w.control("cmdClose"));
    });
    QString id = "ID-1", user = "E042", hosp = "900001", cs;
    core::Show_ResultViewer(id, user, hosp, cs);
    EXPECT_THAT(rows, ElementsAre("R7 Exam URI"));
    EXPECT_TRUE(lab.user.messages().empty());
}

}  // namespace
