#pragma once
// A fresh server and session for the contract's tests, a small result window per family
// (declared with its design table), and the statement trace read back as short tokens. The
// controller shows the session's real sign-off dialog.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "core/ButtonController.h"
#include "core/Save.h"
#include "core/SavingWindow.h"
#include "core/Session.h"
#include "platform/ado/Procedure.h"
#include "platform/ado/Trace.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"
#include "support/TestServer.h"
#include "support/UserScript.h"

namespace contract {

// The sign-off dialog's own statements: its two loading procedures, the pathologist's name, and
// its save in a transaction of its own.
inline bool isSignOffStatement(const ado::TraceEntry& e) {
    const QString name = ado::procedureBaseName(e.text);
    return name == "Lab_GetSelectedMedtech" || name == "Lab_GetDefaultPatho" || name == "Lab_UpdateMedTech" ||
           e.text.contains("tbCoDoctor", Qt::CaseInsensitive);
}

// The trace as tokens: check, log, edit, own, verify, stock, hema, begin, commit, rollback. The
// sign-off dialog's statements are left out (signOffRequests tells what it was given).
inline QString tokens(const ado::Trace& trace) {
    QStringList out;
    bool inSignOffSave = false;
    const auto& entries = trace.entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ado::TraceEntry& e = entries[i];
        using K = ado::TraceEntry::Kind;
        if (isSignOffStatement(e)) {
            inSignOffSave = ado::procedureBaseName(e.text) == "Lab_UpdateMedTech";
            continue;
        }
        switch (e.kind) {
            case K::BeginTrans:
                // The sign-off's save opens its own transaction.
                if (i + 1 < entries.size() && isSignOffStatement(entries[i + 1])) break;
                out << "begin";
                break;
            case K::CommitTrans:
            case K::RollbackTrans:
                if (inSignOffSave) {
                    inSignOffSave = false;
                    break;
                }
                out << (e.kind == K::CommitTrans ? "commit" : "rollback");
                break;
            case K::Sql:
                if (e.text == core::statements::logbookCheck) {
                    out << "check";
                } else if (e.text.contains("Hemaresult", Qt::CaseInsensitive)) {
                    out << "hema";
                } else {
                    out << e.text;
                }
                break;
            case K::Procedure: {
                const QString name = ado::procedureBaseName(e.text);
                if (name == "Lab_PellocDLL_SaveToLogbook")
                    out << "log";
                else if (name == "LAB_Save_VerifyResults")
                    out << "verify";
                else if (name == "Lab_ResultSaveLastEdit")
                    out << "edit";
                else if (name == "Lab_Save_ContractTest")
                    out << "own";
                else if (name == "Lab_PostStock_ContractTest")
                    out << "stock";
                else
                    out << name;
                break;
            }
        }
    }
    return out.join(' ');
}

// The request numbers the sign-off dialog loaded its saved sign-off for, one per showing.
inline QStringList signOffRequests(const ado::Trace& trace) {
    QStringList out;
    for (const ado::TraceEntry& e : trace.entries())
        if (ado::procedureBaseName(e.text) == "Lab_GetSelectedMedtech") out << e.parameters.at(0).toText();
    return out;
}

// A result window with the shape every family shares; its name chooses its profile.
class TestWindow : public core::SavingWindow {
public:
    TestWindow(core::Session& s, const QString& name)
        : SavingWindow(s, name, {.caption = name, .width = 9000, .height = 5000}, design()) {}

    static ui::Design design() {
        return {
            {"txtAccNum", ui::TextBox, {.left = 1320, .top = 120, .width = 1935, .maxLength = 15}},
            {"txtHistopathNum", ui::TextBox, {.left = 3400, .top = 120, .width = 1200}},
            {"txtCytology", ui::TextBox, {.left = 4700, .top = 120, .width = 1200}},
            {"txtDoctorID", ui::TextBox, {.left = 6000, .top = 120, .width = 1200}},
            {"dtSubmitted",
             ui::DatePicker,
             {.left = 1320, .top = 600, .width = 1500, .format = "MM/dd/yyyy"}},
            {"dtSubmittedTime", ui::DatePicker, {.left = 2900, .top = 600, .width = 1500, .format = "time"}},
            {"dtLRADate", ui::DatePicker, {.left = 1320, .top = 1000, .width = 1500, .format = "MM/dd/yyyy"}},
            {"dtLRATime", ui::DatePicker, {.left = 2900, .top = 1000, .width = 1500, .format = "time"}},
            {"dtFinishedDate",
             ui::DatePicker,
             {.left = 1320, .top = 1400, .width = 1500, .format = "MM/dd/yyyy"}},
            {"dtFinishedTime", ui::DatePicker, {.left = 2900, .top = 1400, .width = 1500, .format = "time"}},
            {"cmdSave",
             ui::Button,
             {.caption = "&Save", .left = 120, .top = 3000, .width = 1200, .height = 375},
             {.Click = &core::SavingWindow::cmdSave_Click}},
            {"fraMedTech",
             ui::Frame,
             {.caption = "For Med Tech",
              .left = 1400,
              .top = 2800,
              .width = 3000,
              .height = 800,
              .enabled = false}},
            {"cmdVerify",
             ui::Button,
             {.caption = "&Verify", .left = 1500, .top = 3000, .width = 1200, .height = 375},
             {.Click = &core::SavingWindow::cmdVerify_Click}},
            {"cmdPrint",
             ui::Button,
             {.caption = "&Print", .left = 2800, .top = 3000, .width = 1200, .height = 375},
             {.Click = &core::SavingWindow::cmdPrint_Click}},
            {"cmdExam",
             1,
             ui::Button,
             {.caption = "E&xit",
              .left = 4500,
              .top = 3000,
              .width = 1200,
              .height = 375,
              .cancel = true,
              .causesValidation = false},
             {.Click = &TestWindow::cmdExam_Click}},
        };
    }

    void Fill_Results() override {}

    void sendOwnStatements(core::Save& s) override {
        ownDateTime = s.dateTime(core::DatePair::Submitted);
        s.call("Lab_Save_ContractTest",
               {session.RequestInfo.RequestNum, int16_t(s.mode()), text("txtAccNum")});
    }
    void postStock(core::Save& s) override {
        s.call("Lab_PostStock_ContractTest", {session.RequestInfo.RequestNum});
    }
    // Stands in for the report: opening it clears ViewerEditPressed, and Back in the viewer sets it.
    void Print_Result() override {
        session.WindowFlags.ViewerEditPressed = false;
        ++printed;
        if (viewerBack) session.WindowFlags.ViewerEditPressed = true;
    }
    void afterPress() override {
        if (onAfterPress) onAfterPress();
    }
    void cmdExam_Click(int) { Unload(); }

    QString text(const QString& name) { return control<controls::TextBox>(name).Text(); }
    void setText(const QString& name, const QString& value) {
        control<controls::TextBox>(name).setText(value);
    }
    void setPicker(const QString& name, vb::Date value) {
        control<controls::DTPickerControl>(name).picker()->setValue(value);
    }

    int printed = 0;
    bool viewerBack = false;
    std::function<void()> onAfterPress;
    QString ownDateTime;
};

// A scripted user that also notes what the server had been sent when each message box came up
// and when the sign-off dialog was shown.
class TracingUser : public User {
public:
    explicit TracingUser(const ado::Trace& trace) : trace_(trace) {}
    int messageBox(const ui::MessageBox& box) override {
        tokensAtMessage << tokens(trace_);
        return User::messageBox(box);
    }
    void showModal(ui::Form& form) override {
        if (form.Name() == "frmMedTech") tokensAtSignOff << tokens(trace_);
        User::showModal(form);
    }
    QStringList tokensAtMessage;
    QStringList tokensAtSignOff;

private:
    const ado::Trace& trace_;
};

class ContractTest : public ::testing::Test {
protected:
    ContractTest() : session(core::Session::renew()) {}

    void SetUp() override {
        registerTestProcedures();
        server.addRequest({.requestNum = "R100", .examCode = "APTT", .formType = "H", .valueType = "0"});
        // The section's head is the request's default pathologist, so Finish in the sign-off
        // dialog saves at once.
        server.exec("insert into tbLabSection (SectionID, LabSection) values ('CHE', 'Chemistry')");
        server.exec(
            "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title, "
            "Pathologist) values ('P1', 'De Leon', 'Teresa', 'Manalo', 'MD', 1)");
        server.exec("insert into tbLabSectionHead (SectionID, DoctorID) values ('CHE', 'P1')");
        session.connection().Open(server.connectionString());
        session.RequestInfo.RequestNum = "R100";
        session.HostSettings.EmployeeCode = "E01";
    }

    // The window's own statement (a NOT NULL violation for the sample number "FAIL") and the
    // stock posting, as native procedures of the test server.
    static void registerTestProcedures() {
        ado::registerNativeProcedure(
            "create procedure Lab_Save_ContractTest @RequestNum text, @Mode integer, @AccessionNum text",
            [](ado::NativeContext& c) {
                if (c.arg("AccessionNum").toText() == "FAIL") {
                    c.execute("insert into tbLabResultHeader (RequestNum) values (null)");
                }
                c.execute(
                    "insert or replace into tbLabResultHeader (RequestNum, AccessionNum, EntryMode) "
                    "values (@RequestNum, @AccessionNum, @Mode)");
                return ado::Rows{};
            });
        ado::registerNativeProcedure("create procedure Lab_PostStock_ContractTest @RequestNum text",
                                     [](ado::NativeContext&) { return ado::Rows{}; });
    }

    std::shared_ptr<TestWindow> makeWindow(const QString& name) {
        auto w = std::make_shared<TestWindow>(session, name);
        w->Load();
        w->setText("txtAccNum", "S-1");
        w->setPicker("dtSubmitted", vb::Date::fromParts(2024, 1, 5));
        w->setPicker("dtSubmittedTime", vb::Date::fromParts(2024, 1, 5, 15, 20, 45));
        w->setPicker("dtLRADate", vb::Date::fromParts(2024, 1, 5));
        w->setPicker("dtLRATime", vb::Date::fromParts(2024, 1, 5, 0, 0, 0));
        w->setPicker("dtFinishedDate", vb::Date::fromParts(2024, 1, 6));
        w->setPicker("dtFinishedTime", vb::Date::fromParts(2024, 1, 6, 9, 5, 0));
        return w;
    }

    void addLogbookRow() {
        server.exec("insert into tbLabLogbook (RequestNum, HospNum) values ('R100', '900001')");
    }

    // What one press left behind.
    struct Outcome {
        bool open = false;  // the window still shown after the press
        bool buttonsEnabled = false;
    };
    enum class SignOff { Finish, Back, None };
    // Shows the window, presses the button, and leaves the sign-off dialog as told; a window
    // left open is noted and closed with Exit.
    Outcome press(TestWindow& w, const QString& button, SignOff signOff = SignOff::Finish) {
        Outcome out;
        user.onShown(w.Name(), [&](ui::Form& f, User& u) {
            u.press(f.control(button));
            out.open = f.isVisible();
            if (!out.open) return;  // reading a control would load the window again
            out.buttonsEnabled = f.control("cmdSave").Enabled() && f.control("cmdVerify").Enabled() &&
                                 f.control("cmdPrint").Enabled();
            u.press(f.control("cmdExam(1)"));
        });
        if (signOff != SignOff::None) {
            const bool back = signOff == SignOff::Back;
            user.onShown("frmMedTech", [back](ui::Form& d, User& u) {
                u.press(d.control(back ? "cmdBack" : "cmdFinish"));
            });
        }
        trace.clear();
        w.Show(ui::vbModal);
        return out;
    }

    testsupport::TestServer server;
    core::Session& session;
    ado::Trace trace;
    TracingUser user{trace};
    QStringList& tokensAtSignOff = user.tokensAtSignOff;
};

}  // namespace contract
