// The format chooser as the user meets it on a Pap smear request: the histopathology format
// opens the surgical pathology window for the same request; the close box opens nothing; an
// error while the chosen window opens comes back to the host's call.
#include <gmock/gmock.h>

#include "PathologyFixture.h"
#include "platform/controls/OptionButton.h"
#include "platform/vb/Error.h"
#include "windows/pathology/frmBethesda.h"

using ::testing::HasSubstr;

namespace pathologytest {
namespace {

class Bethesda : public PathologyTest {};

// The histopathology format sets ValueType "H" and opens frmHistopath, behind which the chooser
// stays until it closes; a save there works as from the dispatch.
TEST_F(Bethesda, HistopathFormatOpensTheSurgicalPathologyWindow) {
    seedWithDoctors("R200", "P");
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) {
        EXPECT_EQ(d.Caption(), "Paps Smear Form Choices");
        EXPECT_TRUE(d.control<controls::OptionButton>("optChoice(0)").Value());
        u.press(d.control("optChoice(1)"));
        u.press(d.control("cmdUse"));
    });
    lab.user.onShown("frmHistopath", [this](ui::Form& w, User& u) {
        EXPECT_EQ(lab.session.RequestInfo.ValueType, "H");
        EXPECT_EQ(text(w, "txtPhysicianID"), "D1");
        u.type(w.control("txtHistopathNum"), "C-1");
        u.key(w.control("txtHistopathNum"), Qt::Key_Return);
        u.press(w.control("cmdSave"));
    });
    lab.user.onShown("frmMedTech", [](ui::Form& d, User& u) { u.press(d.control("cmdFinish")); });
    lab.user.onShown("frmReportViewer", [](ui::Form& v, User& u) { u.key(v, Qt::Key_Escape); });
    lab.host->call("Show_Pelloc", QString("R200"));
    EXPECT_EQ(lab.user.windowsShown(),
              QStringList({"frmBethesda", "frmHistopath", "frmMedTech", "frmReportViewer"}));
    EXPECT_EQ(lab.query("select HistopathNum from tbLabResultHistopath where RequestNum = 'R200'"), "C-1");
    EXPECT_EQ(lab.session.RequestInfo.ValueType, "H");
}

// Closing the chooser by its close box opens nothing and changes nothing.
TEST_F(Bethesda, CloseBoxOpensNothing) {
    seedWithDoctors("R210", "P");
    lab.user.onShown("frmBethesda", [](ui::Form& d, User&) { d.close(); });
    lab.host->call("Show_Pelloc", QString("R210"));
    EXPECT_EQ(lab.user.windowsShown(), QStringList({"frmBethesda"}));
    EXPECT_EQ(lab.session.RequestInfo.ValueType, "P");
}

// A database error while the chosen window fills ends the host's call with that error.
TEST_F(Bethesda, AnErrorOfTheChosenWindowIsTheHostsError) {
    seedWithDoctors("R220", "P");
    lab.exec("drop table tbLabResultHistopath");
    lab.user.onShown("frmBethesda", [](ui::Form& d, User& u) {
        u.press(d.control("optChoice(1)"));
        u.press(d.control("cmdUse"));
    });
    try {
        lab.host->call("Show_Pelloc", QString("R220"));
        ADD_FAILURE() << "Show_Pelloc returned";
    } catch (const vb::Error& e) {
        EXPECT_THAT(e.description().toStdString(), HasSubstr("tbLabResultHistopath"));
    }
    EXPECT_EQ(lab.user.windowsShown(), QStringList({"frmBethesda"}));
}

TEST_F(Bethesda, DialogIsDrawnWithoutClippedTexts) {
    pathology::frmBethesda d(lab.session);
    expectDrawnWithoutClipping(d, "frmBethesda");
}

}  // namespace
}  // namespace pathologytest
