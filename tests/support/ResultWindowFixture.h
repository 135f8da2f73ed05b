#pragma once
// The fixture of a result window's tests: the component's fixture with a hospital, a pathologist
// heading the section and the user as a medical technologist, the report templates of the source
// tree in the application folder and a spool folder for print-outs; a request opened through
// Show_Pelloc as a host opens it, with a scripted user who works in the window, presses a button,
// finishes the sign-off and reads the report the viewer shows; the save's steps read back from the
// statement trace; and the check that a window draws without clipping.
//
//   class APTT : public testsupport::ResultWindowTest {};
//   TEST_F(APTT, SavesAndPrints) {
//       lab.seedRequest("R100").exam("H", "0");
//       const Shown shown = open("R100", "frmAPTT", [](ui::Form& w, User& u) {
//           u.type(w.control("txtAccNum"), "S-1");
//       }, "cmdVerify");
//       EXPECT_EQ(saveSteps(), QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", ...}));
//   }
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "support/Clipping.h"
#include "support/LabFixture.h"

namespace testsupport {

class ResultWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the user saw after pressing a button.
    struct Shown {
        QString viewerTitle;  // empty: no report was shown
        QString report;       // the report's text as the viewer rendered it
        bool signedOff = false;
    };
    using Step = std::function<void(ui::Form&, User&)>;

    // Opens the request (with the host's intResult), runs `enter` in the window, presses `button`,
    // finishes the sign-off and closes the viewer with Escape. An empty button presses nothing:
    // `enter` closes the window itself.
    Shown open(const QString& request, const QString& window, const Step& enter, const QString& button,
               int16_t intResult = 0);
    // The same for a window that no format code leads to, opened by its name.
    Shown openByName(const QString& request, const QString& window, const Step& enter, const QString& button);

    // The statements between the save's BeginTrans and its CommitTrans (or RollbackTrans), short:
    // "begin", "check" for the logbook check, procedures by their names, "commit" or "rollback".
    // The first save from the trace entry `from` on.
    QStringList saveSteps(qsizetype from = 0) const;
    // The parameters the component sent with the first call of a procedure from the trace entry
    // `from` on, as texts ({"<not sent>"} when it was not called).
    QStringList sent(const QString& procedure, qsizetype from = 0) const;
    // The parameters of every call of a procedure from the trace entry `from` on, as texts.
    QList<QStringList> calls(const QString& procedure, qsizetype from = 0) const;
    // How many times the component ran the procedure or the SQL text (compared as a whole).
    int count(const QString& procedureOrSql) const;

    // The clipping check of every window (support/Clipping.h), for the window tests' own calls; the
    // controls named in outOfSight are placed out of sight on purpose and not measured.
    static void expectDrawnWithoutClipping(ui::Form& w, const QString& name,
                                           const QStringList& outOfSight = {}) {
        testsupport::expectDrawnWithoutClipping(w, name, {}, outOfSight);
    }

    LabFixture lab;

private:
    Shown openWith(const std::function<void()>& show, const QString& window, const Step& enter,
                   const QString& button);
};

}  // namespace testsupport
