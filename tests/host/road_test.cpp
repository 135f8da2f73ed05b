// A request's whole road, from the demo host on a demo server as a technologist walks it: pick the
// request in the host's list and open it, type the results, press Verify, sign off with a verifier
// picked from the list and a department, print from the viewer; then what reached the database,
// what the printed page says, and the values shown again when the request is reopened.
// With QUILLET_SCREENSHOT_DIR set, every window met on the way is saved there as a PNG, and the printed PDF
// beside them.
#include <gmock/gmock.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <utility>
#include <vector>

#include "core/Session.h"
#include "core/dialogs/frmReportViewer.h"
#include "host/HostHome.h"
#include "host/HostWindow.h"
#include "platform/controls/TextBox.h"
#include "platform/report/Runtime.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Runtime.h"
#include "support/PdfText.h"
#include "support/TestServer.h"
#include "support/UserScript.h"

using ::testing::HasSubstr;

namespace {

// Does nothing unless the variable is set, so an ordinary run grabs no windows. The result of save
// is not checked: a picture that can't be written doesn't change the outcome of the test.
void picture(QWidget& w, const QString& name) {
    const QString folder = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR");
    if (!folder.isEmpty()) w.grab().save(QDir(folder).filePath(name + ".png"));
}

QString textOf(ui::Form& w, const QString& name) { return w.control<controls::TextBox>(name).Text(); }

// One request's walk, held as data. The test body branches on sampleNumber alone, so a new kind of
// request is covered by adding a row to the list at the bottom.
struct Road {
    // Also the end of the GoogleTest name and the start of each picture's file name, so it must be
    // unique and hold letters and digits only, without spaces.
    const char* name;
    QString request;
    int layout;  // the host's layout index
    QString window;
    // True when S-2405 is typed before the results. It also decides what the logbook must hold
    // afterwards: S-2405, or an empty AccessionNum.
    bool sampleNumber;
    // Used twice: typed in this order on the first visit, then compared, trimmed, with what the
    // same fields show on the second.
    std::vector<std::pair<QString, QString>> typed;  // field, text typed
    // Put into the select by name, so a view such as vwLabResultHcodes serves as well as a table,
    // provided it has a RequestNum column.
    QString table;                                   // where the result row is saved
    // May name columns nobody typed into, such as FormType or NSubstrate, to check what the window
    // fills in by itself.
    std::vector<std::pair<QString, QString>> saved;  // column, value
    QString patient;
    QStringList printed;  // lines of the page: each value with its reference range
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Road. Failures then show the road's name and not a dump of bytes.
void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

// GoogleTest builds a new fixture for each road, with its own server object, home and spool
// folder, so the count of one printed PDF holds whichever roads ran before.
class DemoRoad : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running; TearDown still runs.
        ASSERT_TRUE(home.isValid() && spool.isValid());
        core::Session::renew();
        host::useHome(home.path());
        host::writeConnectionSettings(server.folder());
        host::registerComponents();
        // The source folder is fixed at compile time, so the reports are found whatever directory
        // the test is started from.
        ui::App::setPath(QStringLiteral(QUILLET_SOURCE_DIR "/reports"));
        // The environment belongs to the whole process, so TearDown has to take this out again.
        // spooled() looks in the same folder.
        qputenv("QUILLET_SPOOL_DIR", QFile::encodeName(spool.path()));
        window = std::make_unique<host::HostWindow>(server.folder(), true);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->start();
        ASSERT_TRUE(window->componentReady());
    }
    // The window goes first, while the paths and variables it was started with are still in place.
    // The rest clears process-wide settings that would otherwise reach the next test.
    void TearDown() override {
        window.reset();
        qunsetenv("QUILLET_SPOOL_DIR");
        ui::App::setPath({});
        ui::setSettingsFolder({});
        qunsetenv("QUILLET_CLASS_REGISTRY");
    }

    // As the user does it: the request number typed in the filter, the layout index set, Open clicked.
    void open(const QString& request, int layout) {
        auto* filter = window->findChild<QLineEdit*>("requestFilter");
        auto* index = window->findChild<QSpinBox*>("layoutIndex");
        auto* button = window->findChild<QPushButton*>("openRequest");
        // A fatal assertion leaves only open(), not the test that called it; the caller's check of
        // the windows shown then fails too.
        ASSERT_TRUE(filter && index && button);
        filter->setText(request);
        // The list follows the filter once typing pauses.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->requests().rowCount() == 1; }))
            << window->requests().rowCount() << " requests listed";
        index->setValue(layout);
        // A disabled button ignores clicks, so without this check the failure would only appear
        // later, as windows that never came.
        ASSERT_TRUE(button->isEnabled());
        // The whole visit happens during this click. Handlers must therefore be registered before
        // open() is called, and the caller checks the outcome as soon as it returns.
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QStringList spooled() const { return QDir(spool.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    testsupport::TestServer server{testsupport::TestServer::Data::Demo};
    QTemporaryDir home, spool;
    // Declared last, so it is destroyed before the server and folders it uses, even if TearDown
    // has not reset it.
    std::unique_ptr<host::HostWindow> window;
};

// Visits the same request twice. The first visit saves and prints, and the database and the PDF
// are checked after it; the second only reads back, so it depends on what the first one stored.
TEST_P(DemoRoad, TypedVerifiedSignedOffPrintedAndShownAgain) {
    const Road& road = GetParam();
    const QString name = QString::fromLatin1(road.name);
    picture(*window, "host");
    // Filled by the viewer's handler but read after the block, so it is declared outside it.
    QString viewed;
    {
        // The block ends this script before the second visit, which needs a different handler for
        // the same window.
        User user;
        user.onShown(road.window, [&](ui::Form& w, User& u) {
            picture(w, name + "-window");
            if (road.sampleNumber) {  // Enter takes the user on to the received date
                u.type(w.control("txtAccNum"), "S-2405");
                u.key(w.control("txtAccNum"), Qt::Key_Return);
            }
            for (const auto& [field, keys] : road.typed) u.type(w.control(field), keys);
            picture(w, name + "-typed");
            // Verify comes last because it leads on to the sign-off, whose handler runs next.
            u.press(w.control("cmdVerify"));
        });
        user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
            picture(d, name + "-signoff");
            // Only the surname is typed. Return opens the list, the list's handler picks a row,
            // and by the time key() returns the box must hold the full name, which the next check
            // relies on.
            u.type(d.control("txtMedTech"), "Reyes");
            u.key(d.control("txtMedTech"), Qt::Key_Return);  // opens the list of medical technologists
            EXPECT_EQ(textOf(d, "txtMedTech"), "Reyes, Jose Villanueva");
            u.type(d.control("txtDepartment"), "Medical Ward");
            picture(d, name + "-signoff-filled");
            u.press(d.control("cmdFinish"));
        });
        user.onShown("frmListMedTech", [&](ui::Form& l, User& u) {
            picture(l, name + "-medtech-list");
            // No row is selected first: Return takes the one the grid starts on, and the
            // sign-off's check of the name shows it was the right one.
            u.key(l.control("grdDispWindow"), Qt::Key_Return);
        });
        // Registered by class and not by name, because the handler needs crViewer1, which a plain
        // ui::Form does not offer.
        user.onShown<core::frmReportViewer>([&](core::frmReportViewer& v, User& u) {
            // The text is copied before Print is pressed, so it shows what the user saw on screen,
            // apart from what reached the PDF.
            viewed = v.crViewer1().document()->toPlainText();
            picture(v, name + "-viewer");
            u.press(v.control("cmdverifyPrint"));
        });
        open(road.request, road.layout);
        // Joined into one string so that a failure prints the names of the windows nobody
        // expected.
        EXPECT_EQ(user.unexpected().join('\n'), "");
        // The order matters: the list follows frmMedTech because it is opened from it, and the
        // viewer comes only after Finish.
        EXPECT_EQ(user.windowsShown(),
                  QStringList({road.window, "frmMedTech", "frmListMedTech", "frmReportViewer"}));
    }
    EXPECT_THAT(viewed.toStdString(), HasSubstr("ST. BRENDAN GENERAL HOSPITAL"));

    // The database: the logbook row (verified, with the sample number), the result, the sign-off
    // (the verifier picked, the request's pathologist, the user as performer, the department).
    const com::Array key = {com::Variant(road.request)};
    // Verifying must update the row already listed in the host, not add a second one.
    EXPECT_EQ(server.value("select count(*) from tbLabLogbook where RequestNum = ?", key), "1");
    EXPECT_EQ(server.value("select Verified from tbLabLogbook where RequestNum = ?", key), "True");
    EXPECT_EQ(server.value("select AccessionNum from tbLabLogbook where RequestNum = ?", key),
              road.sampleNumber ? "S-2405" : "");
    for (const auto& [column, value] : road.saved) {
        // Column and table names can't be bound as parameters, so they are put into the text; the
        // request number is still bound.
        const QString sql = QString("select %1 from %2 where RequestNum = ?").arg(column, road.table);
        EXPECT_EQ(server.value(sql, key), value) << column.toStdString();
    }
    // Joining with || makes one value to compare. A null in any of the four columns makes the
    // whole result null, so a part left unsaved can't go unnoticed.
    EXPECT_EQ(
        server.value("select MedTechID || '|' || PathologistID || '|' || PerformCode || '|' || Department"
                     " from tbLabSignOff where RequestNum = ?",
                     key),
        "MT-0102|P001|" + window->userSettings().employeeCode + "|Medical Ward");

    // The printed page.
    const QStringList pdfs = spooled();
    // Fatal, because pdfs[0] is read next. Two files would mean the page was printed twice.
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(' ').toStdString();
    const QString pdf = QDir(spool.path()).filePath(pdfs[0]);
    if (const QString folder = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR"); !folder.isEmpty()) {
        // QFile::copy does not overwrite, so a PDF left by an earlier run has to go first.
        QFile::remove(QDir(folder).filePath(name + ".pdf"));
        QFile::copy(pdf, QDir(folder).filePath(name + ".pdf"));
    }
    const std::string page = testsupport::pdfText(pdf).toStdString();
    for (const char* t : {"ST. BRENDAN GENERAL HOSPITAL", "1450 Riverside Avenue, Northbridge",
                          road.request.toLatin1().constData(), "Jose Reyes", "Medical Technologist",
                          "Teresa De Leon, MD, FPSP", "Pathologist"})
        EXPECT_THAT(page, HasSubstr(t));
    EXPECT_THAT(page, HasSubstr(road.patient.toStdString()));
    // Each text is looked for on its own anywhere in the page, so order and position are not
    // checked. "12 - 14 seconds" was never typed: the report has to supply the range.
    for (const QString& line : road.printed) EXPECT_THAT(page, HasSubstr(line.toStdString()));

    // Reopened, the window shows the values saved (the sample number stays in the logbook); Exit closes it
    // without saving.
    {
        User user;
        user.onShown(road.window, [&](ui::Form& w, User& u) {
            for (const auto& [field, keys] : road.typed) EXPECT_EQ(textOf(w, field), keys.trimmed());
            picture(w, name + "-reopened");
            // Windows differ in which of the two buttons they show: index 1 is pressed when
            // visible, otherwise index 0.
            u.press(w.control(w.control("cmdExam(1)").Visible() ? "cmdExam(1)" : "cmdExam(0)"));
        });
        open(road.request, road.layout);
        EXPECT_EQ(user.unexpected().join('\n'), "");
        // Only the request's own window may appear: no sign-off and no viewer.
        EXPECT_EQ(user.windowsShown(), QStringList({road.window}));
    }
    // Still the one PDF from the first visit, so looking again printed nothing.
    EXPECT_EQ(spooled().size(), 1);
}

// For frmNormalRange the layout index comes back as FormType, 0 and 10 here. In the
// vwLabResultHcodes rows with numbered fields, the column is the field's index plus one:
// txtResults(8) is read back from Result9, and txtResult(1) from Result2.
INSTANTIATE_TEST_SUITE_P(
    DemoRequests, DemoRoad,
    ::testing::Values(
        Road{
            "ProthrombinTime",
            "R-0201",
            0,
            "frmNormalRange",
            true,
            {{"txtResult(1)", "13.2"},
             {"txtResult(2)", "12.0"},
             {"txtResult(3)", "95"},
             {"txtResult(4)", "1.1"}},
            "tbLabResultNormalRange",
            {{"Patient", "13.2"}, {"Control", "12.0"}, {"Activity", "95"}, {"INR", "1.1"}, {"FormType", "0"}},
            "Santos, Maria",
            {"13.2", "12 - 14 seconds", "12.0", "95", "70 - 120%", "1.1"}},
        Road{"ProstateSpecificAntigen",
             "R-0211",
             10,
             "frmNormalRange",
             false,
             {{"txtResult(32)", "1.25"}, {"txtResult(34)", "0.3"}},
             "tbLabResultNormalRange",
             {{"TotalPSA", "1.25"}, {"FreePSA", "0.3"}, {"FormType", "10"}},
             "Santos, Maria",
             {"1.25", "0.00 - 4.00 ng/ml", "0.3", "0.000 - 0.934 ng/ml"}},
        Road{"ANAPanel",
             "R-0213",
             0,
             "frmANAPanel",
             false,
             {{"txtResult(1)", "POSITIVE"},
              {"txtResult(2)", "Speckled"},
              {"txtResult(3)", "1:320"},
              {"txtResult(5)", "NEGATIVE"}},
             "tbLabResultANAPanel",
             {{"NSubstrate", "HEP-2 CELLS"},
              {"NResult", "POSITIVE"},
              {"NPattern", "Speckled"},
              {"NTiter", "1:320"},
              {"DResult", "NEGATIVE"}},
             "Garcia, Ana",
             {"HEP-2 CELLS", "POSITIVE", "Speckled", "1:320", "Crithidia luciliae", "NEGATIVE"}},
        Road{"CoagulationTiming",
             "R-0502",
             0,
             "frmAPTT",
             true,
             {{"txtResult(1)", "12.0"},
              {"txtResult(2)", "13.5"},
              {"txtResult(6)", "1.10"},
              {"txtResult(7)", "92"}},
             "vwLabResultHcodes",
             {{"Result2", "12.0"}, {"Result3", "13.5"}, {"Result7", "1.10"}, {"Result8", "92"}},
             "Villanueva, Jose",
             {"12.0", "13.5", "1.10", "92", "PERCENT ACTIVITY"}},
        Road{"TyphoidDotTest",
             "R-0505",
             0,
             "frmTyphidot",
             true,
             {{"rtfComments", "Repeat in 1 week"}},
             "vwLabResultHcodes",
             {{"Result1", "Serum"}, {"Result20", "Repeat in 1 week"}},
             "Tan, Lucia",
             {"Serum", "Repeat in 1 week"}},
        Road{"BloodGas",
             "R-0506",
             0,
             "frmABG",
             true,
             {{"txtResults(0)", "120/80"}, {"txtResults(8)", "7.41"}, {"txtResults(22)", "Dr. Cruz"}},
             "vwLabResultHcodes",
             {{"Result1", "120/80"},
              {"Result9", "7.41"},
              {"Result16", "7.35 - 7.45"},
              {"Result24", "Dr. Cruz"}},
             "Santos, Maria",
             {"120/80", "7.41", "7.35 - 7.45", "Dr. Cruz"}},
        Road{"CultureAndSensitivity",
             "R-0621",
             0,
             "frmCS",
             true,
             {{"txtColony", ">100,000 CFU/mL"}},
             "tbLabResultCS",
             {{"ColonyCount", ">100,000 CFU/mL"}, {"AccessionNum", "S-2405"}, {"FinalResult", "N"}},
             "Garcia, Ana",
             {">100,000 CFU/mL", "S-2405", "Culture and Sensitivity"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
