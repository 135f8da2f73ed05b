// A window built only from the kit, opened through Show_Pelloc as a host opens it: it saves
// through the shared controller, the real sign-off dialog and the shared result table, prints on
// the shared report tables, and opens again with what it saved, the switched-off page included.
#include <QFile>

#include "KitWindow.h"
#include "platform/ui/Runtime.h"
#include "support/ResultWindowFixture.h"

namespace data {
namespace {

class KitWindowTest : public testsupport::ResultWindowTest {
protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        lab.seedRequest("R100").exam("H", "0");
        lab.session.windows.add("frmAPTT", [](core::Session& s) { return std::make_shared<KitWindow>(s); });
        QFile f(ui::App::Path() + QStringLiteral("/LabPrint_KitTest.RPT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(KitWindow::reportTemplate().toUtf8());
    }
    static QString text(ui::Form& w, const QString& control) { return core::controlText(w, control); }
};

TEST_F(KitWindowTest, SavesSignsOffPrintsAndOpensAgainWithWhatItSaved) {
    const Shown first = open(
        "R100", "frmAPTT",
        [](ui::Form& w, User& u) {
            EXPECT_FALSE(w.control<controls::SSTab>("sstbMain").tabChoosable(1));
            u.type(w.control("txtAccNum"), "S-1");
            u.key(w.control("txtAccNum"), Qt::Key_Return);  // checked, then on to the received time
            u.type(w.control("txtResult(0)"), "31.5");
            u.type(w.control("txtResult(1)"), "28.0");
            u.type(w.control("rtfComments"), "clotted");
        },
        "cmdSave");
    EXPECT_EQ(saveSteps(),
              QStringList({"begin", "check", "Lab_PellocDLL_SaveToLogbook", "Lab_Save_APTT", "commit"}));
    EXPECT_TRUE(first.signedOff);
    EXPECT_TRUE(first.report.contains("Sample S-1: 31.5, 28.0, ")) << first.report.toStdString();
    EXPECT_TRUE(first.report.contains("clotted"));
    EXPECT_EQ(lab.query("select Result2 from tbLabResultHcodes where RequestNum = 'R100'"), "28.0");

    // A value of the switched-off page, saved by another session: it loads and is saved back.
    lab.exec("update tbLabResultHcodes set Result7 = 'page two' where RequestNum = 'R100'");
    QStringList reopened;
    open(
        "R100", "frmAPTT",
        [&](ui::Form& w, User& u) {
            for (const char* c : {"txtAccNum", "txtResult(0)", "txtResult(1)", "txtResult(6)", "rtfComments"})
                reopened << text(w, c);
            u.key(w.control("txtAccNum"), Qt::Key_Return);
        },
        "cmdSave");
    EXPECT_EQ(reopened, QStringList({"S-1", "31.5", "28.0", "page two", "clotted"}));
    QList<QStringList> saves;  // each call of the window's save procedure, its values as texts
    for (const ado::TraceEntry& e : lab.traced()) {
        if (e.text != "Laboratory..Lab_Save_APTT") continue;
        saves << QStringList();
        for (const com::Variant& v : e.parameters) saves.last() << v.toText();
    }
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves[0].at(0), "0");  // the first save logged the request: mode 0
    const QStringList& sent = saves[1];
    ASSERT_EQ(sent.size(), 15);
    EXPECT_EQ(sent.at(0), "1");          // the logbook row existed: mode 1
    EXPECT_EQ(sent.at(11), "page two");  // txtResult(6), on the switched-off page
    EXPECT_TRUE(lab.user.unexpected().empty()) << lab.user.unexpected().join("\n").toStdString();
}

TEST_F(KitWindowTest, DrawsWithoutClipping) {
    KitWindow w(lab.session);
    expectDrawnWithoutClipping(w, "KitWindow");
}

}  // namespace
}  // namespace data
