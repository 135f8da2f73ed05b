// The demo host against a demo server: its request list, the settings it leaves for the component,
// and how it reports an error from the component.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "host/HostHome.h"
#include "host/HostWindow.h"
#include "host/RequestList.h"
#include "host/RequestModel.h"
#include "platform/ui/Runtime.h"
#include "support/TestServer.h"
#include "support/UserScript.h"

namespace {

// Throws on a file it cannot open instead of returning empty text, because a check that some word
// is absent would pass on an empty string.
QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

// Resets the process-wide stores the host points at its home.
struct HomeGuard {
    // Runs on every way out of a test, including the early return of a failed ASSERT, so the next
    // test does not inherit this one's folder or registry. Declare the guard after the
    // QTemporaryDir: locals go in reverse order, so the stores are reset before the directory is
    // deleted.
    ~HomeGuard() {
        ui::setSettingsFolder({});
        qunsetenv("QUILLET_CLASS_REGISTRY");
    }
};

TEST(HostRequests, ListsEveryRequestWithPatientExaminationAndFormatCodes) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    // A request whose patient is not on file still appears, without a name.
    server.exec(
        "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RequestDate)"
        " values ('R-9999', '999999', 'FBS', '2024-05-07 09:15:00')");

    const std::vector<host::Request> requests = host::loadRequests(server.folder());
    // The count arrives from the server as text, so the size is turned into text as well.
    ASSERT_EQ(QString::number(requests.size()), server.value("select count(*) from tbLabRequest"));
    // Strictly less, so this proves the order and also that no request number is listed twice, as
    // a join matching several rows would cause.
    for (size_t i = 1; i < requests.size(); ++i)
        EXPECT_LT(requests[i - 1].requestNum, requests[i].requestNum);

    struct Expected {
        QString requestNum, patient, examName, section, formType, valueType;
    };
    const Expected table[] = {
        {"R-0001", "Santos, Maria Reyes", "Activated Partial Thromboplastin Time", "Hematology", "H", "0"},
        {"R-0003", "Garcia, Ana", "Fibrinogen (Clauss)", "Hematology", "H", "A"},
        {"R-0021", "Santos, Maria Reyes", "Dengue NS1 Antigen", "Serology and Immunology", "P", "5"},
        {"R-9999", "", "Fasting Blood Sugar", "Clinical Chemistry", "1", "1"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.requestNum.toStdString());
        const auto it = std::find_if(requests.begin(), requests.end(),
                                     [&](const host::Request& r) { return r.requestNum == e.requestNum; });
        // Has to be an ASSERT: the lines below dereference the iterator.
        ASSERT_NE(it, requests.end());
        EXPECT_EQ(it->patient, e.patient);
        EXPECT_EQ(it->examName, e.examName);
        EXPECT_EQ(it->section, e.section);
        EXPECT_EQ(it->formType, e.formType);
        EXPECT_EQ(it->valueType, e.valueType);
    }
    // No check against end() is needed here, since the loop above has already stopped the test if
    // R-9999 was not listed.
    const auto last = std::find_if(requests.begin(), requests.end(),
                                   [](const host::Request& r) { return r.requestNum == "R-9999"; });
    EXPECT_EQ(last->requested, QDateTime(QDate(2024, 5, 7), QTime(9, 15)));
}

// The list is read a page at a time in the order asked for; every page agrees with the server's
// own ordering, and the filter matches its text literally, whatever its case.
TEST(HostRequests, PagesFollowTheOrderAndTheFilterTheServerApplies) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    // Adds P-0001 to P-0250, all for one patient and one examination. The days repeat every 28
    // rows: i = 1 and i = 29 both give 2024-06-02. Sorting by date, patient or examination
    // therefore leaves many ties, which only the request number can settle.
    server.exec(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 250) "
        "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
        "select printf('P-%04d', i), '000101', 'FBS', printf('CS-P%04d', i), "
        "printf('2024-06-%02d 08:00:00', 1 + i % 28) from n");
    // A number with a real percent sign in it, so that the filter cases can tell literal text from
    // an SQL wildcard.
    server.exec(
        "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
        "values ('P-50%', '000101', 'FBS', 'CS-X', '2024-06-01 08:00:00')");
    host::RequestModel model;
    model.open(server.folder());
    const int total = server.value("select count(*) from tbLabRequest").toInt();
    // With three pages or fewer the reads below would cross too few page borders to show a fault
    // in the paging.
    ASSERT_GT(total, 3 * host::RequestModel::PageSize);
    // Both counts must cover the whole list straight after open(), before any cell has been asked
    // for.
    EXPECT_EQ(model.rowCount(), total);
    EXPECT_EQ(model.total(), total);

    // Walks all rows from top to bottom through data(). Nothing here waits or runs the event loop,
    // so a row on a page not yet read must have its text on the first call.
    auto column = [&](int c) {
        QStringList texts;
        for (int r = 0; r < model.rowCount(); ++r) texts << model.index(r, c).data().toString();
        return texts;
    };
    // Asks the database directly for the same order. The left joins keep requests whose patient or
    // examination is not on file; inner joins would drop them and the two lists would differ in
    // length.
    auto expected = [&](const QString& orderBy) {
        QStringList texts;
        testsupport::Db db(server.osConnectionString());
        const testsupport::Rows rows = db.query(
            "select r.RequestNum from tbLabRequest r left join tbLabExam e on e.Code = r.ExamCode "
            "left join Patient_Data..tbPatient p on p.HospNum = r.HospNum " +
            orderBy);
        for (const com::Array& row : rows.rows) texts << row[0].toText();
        return texts;
    };
    EXPECT_EQ(column(host::RequestModel::colRequest), expected("order by r.RequestNum"));
    // Descending turns the tie-breaker round too: of P-0029 and P-0001, which share a date, P-0029
    // comes first.
    model.sort(host::RequestModel::colRequested, Qt::DescendingOrder);
    EXPECT_EQ(column(host::RequestModel::colRequest),
              expected("order by r.RequestDate desc, r.RequestNum desc"));
    model.sort(host::RequestModel::colPatient, Qt::AscendingOrder);
    EXPECT_EQ(column(host::RequestModel::colRequest),
              expected("order by p.LastName, p.FirstName, p.MiddleName, r.RequestNum"));
    model.sort(host::RequestModel::colExam, Qt::AscendingOrder);
    EXPECT_EQ(column(host::RequestModel::colRequest), expected("order by e.ExamName, r.RequestNum"));

    // What is typed, and the requests it must list.
    struct Case {
        const char* typed;
        const char* where;
    };
    // Each condition is SQL for the rows the typed text must leave. Were "%" or "_" taken as
    // wildcards, either would match every row instead of one and none. "santos, maria" runs across
    // the comma of the displayed name, and blanks alone count as no filter.
    const Case cases[] = {
        {"p-0007", "r.RequestNum = 'P-0007'"},
        {"P-50%", "r.RequestNum = 'P-50%'"},
        {"%", "r.RequestNum = 'P-50%'"},
        {"_", "0"},
        {"fasting blood", "r.ExamCode = 'FBS'"},
        {"santos, maria", "p.LastName = 'Santos' and p.FirstName = 'Maria'"},
        {"  ", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        model.setFilter(c.typed);
        const int listed = server
                               .value(QString("select count(*) from tbLabRequest r left join "
                                              "Patient_Data..tbPatient p on p.HospNum = r.HospNum where %1")
                                          .arg(c.where))
                               .toInt();
        EXPECT_EQ(model.rowCount(), listed);
        // Keeps a case from passing emptily, with nothing listed and nothing expected; only the
        // "_" case is meant to find no rows.
        if (QString(c.where) != "0") {
            EXPECT_GT(listed, 0);
        }
    }
    model.setFilter("P-50%");
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, host::RequestModel::colRequest).data().toString(), "P-50%");
    EXPECT_EQ(model.index(0, host::RequestModel::colExam).data(Qt::ToolTipRole).toString(),
              "Fasting Blood Sugar (FBS)");
}

TEST(HostHome, LeavesIntegratedSecurityForTheServerAndNoPassword) {
    QTemporaryDir home;
    HomeGuard guard;
    host::useHome(home.path());
    // Asked for after useHome, which decides the folder this path lies in.
    const QString file = ui::settingsFile(host::SettingsApp);
    {
        // A password left by an earlier SQL log-in must not stay in the file.
        QSettings old(file, QSettings::IniFormat);
        // The enclosing block matters: QSettings writes its changes to disk at the latest when
        // destroyed, so the old log-in is in the file before the host rewrites it.
        old.setValue("Connection/User", "labtest");
        old.setValue("Connection/Password", "secret");
    }
    host::writeConnectionSettings("relative/server");

    // A default that no setting holds, to tell a key that is present but empty (User) from one
    // that has been removed (Password).
    const QString absent = "<absent>";
    EXPECT_EQ(ui::GetSetting(host::SettingsApp, "Connection", "User", absent), "");
    EXPECT_EQ(ui::GetSetting(host::SettingsApp, "Connection", "Password", absent), absent);
    EXPECT_EQ(ui::GetSetting(host::SettingsApp, "Connection", "Server"),
              QDir::current().absoluteFilePath("relative/server"));
    // Searches the raw file, as the password could survive under another key where GetSetting
    // would not see it.
    EXPECT_FALSE(readText(file).contains("secret"));
    // Masks out the owner's bits and wants nothing left. A file with mode 0644 would leave
    // ReadGroup and ReadOther and fail.
    EXPECT_EQ(QFile::permissions(file) &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(qEnvironmentVariable("QUILLET_CLASS_REGISTRY"), host::classRegistryFile(home.path()));
}

// What a message box showed.
struct Shown {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box with OK and records it; gives up after a few seconds.
std::optional<Shown> answerNextMessageBox(const std::function<void()>& action) {
    // Works by polling because the action blocks inside the box's own event loop, where the timer
    // still fires. Boxes are answered until the action returns; if there are several, the last one
    // is kept. The result is empty if none appeared.
    std::optional<Shown> shown;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The texts are copied before done() ends the box, after which it may be destroyed.
            shown = Shown{box->windowTitle(), box->text(), box->icon()};
            box->done(QMessageBox::Ok);
        } else if (clock.elapsed() > 5000) {
            // After five seconds a modal window that is not a message box is closed, so that the
            // blocked action can return and the test fails instead of hanging.
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        }
    });
    // Must start before the action, which does not return while a box is open.
    poll.start(20);
    action();
    return shown;
}

// A host home whose connection settings name the server and whose class registry holds the
// component and the suite's stand-ins.
struct RegisteredHome {
    // Member order counts: the guard is destroyed before the directory, so the stores no longer
    // point at it when it is deleted.
    QTemporaryDir home;
    HomeGuard guard;
    explicit RegisteredHome(const testsupport::TestServer& server) {
        host::useHome(home.path());
        host::writeConnectionSettings(server.folder());
        host::registerComponents();
    }
};

TEST(HostWindow, ShowsTheComponentsErrorWithNumberAndDescription) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    QTemporaryDir home;
    HomeGuard guard;
    host::useHome(home.path());  // an empty class registry: the component cannot be created
    host::HostWindow window(server.folder(), true);
    window.start();
    EXPECT_FALSE(window.componentReady());
    // The request list does not depend on the component, so it fills even though the component is
    // not ready.
    ASSERT_GT(window.requests().rowCount(), 0);

    const auto shown = answerNextMessageBox([&] { window.openRequest("R-0005"); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->title, "Request R-0005");
    EXPECT_EQ(shown->text, "Run-time error '429':\n\nActiveX component can't create object");
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("Request R-0005: Run-time error '429'"));
}

TEST(HostWindow, OpensRequestsThroughTheRegisteredComponent) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    RegisteredHome home(server);
    host::HostWindow window(server.folder(), true);
    window.start();
    ASSERT_TRUE(window.componentReady());

    // The component tells the user itself, through its own message boxes; the call returns normally.
    {
        User user;
        user.answer("Invalid Exam Format", ui::vbOK);
        window.openRequest("R-0051");
        ASSERT_EQ(user.messages().size(), 1u);
        EXPECT_EQ(user.messages()[0].icon, ui::vbInformation);
        EXPECT_EQ(user.messages()[0].text, "Exam not yet formatted.");
        EXPECT_EQ(window.statusBar()->currentMessage(), "Request R-0051 closed.");
        EXPECT_TRUE(user.unexpected().empty());
    }
    // No such request: nothing opens, nothing is shown.
    {
        // A fresh User, so the empty message list speaks for this call alone.
        User user;
        window.openRequest("R-7777");
        EXPECT_TRUE(user.messages().empty());
        EXPECT_EQ(window.statusBar()->currentMessage(), "Request R-7777 closed.");
        EXPECT_TRUE(user.unexpected().empty());
    }

    // An error the call returns reaches the user with its number, and the host carries on.
    server.exec("alter table tbLabRequest rename to tbLabRequestGone");
    // The list was loaded by start(), so renaming the table now makes the component's call fail,
    // not the host's start. The number is the signed decimal form of 0x80040E14; the description
    // after it is left unchecked.
    const auto shown = answerNextMessageBox([&] { window.openRequest("R-0001"); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->title, "Request R-0001");
    EXPECT_TRUE(shown->text.startsWith("Run-time error '-2147217900':\n\n")) << shown->text.toStdString();
    EXPECT_TRUE(window.componentReady());
}

// Enter in the filter box opens the request the list shows, as the Open button would.
TEST(HostWindow, EnterInTheFilterOpensTheOnlyRequestListed) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    RegisteredHome home(server);
    host::HostWindow window(server.folder(), true);
    window.show();
    window.start();
    ASSERT_TRUE(window.componentReady());
    auto* filter = window.findChild<QLineEdit*>("requestFilter");
    ASSERT_TRUE(filter);
    User user;
    // Scripted before the key press, since Return opens the request at once and the call waits on
    // the message box.
    user.answer("Invalid Exam Format", ui::vbOK);
    filter->setFocus();
    // Typed in lower case, and followed by Return without a pause, so the filter must already
    // apply to the list when Return is handled.
    QTest::keyClicks(filter, "r-0051");
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(window.requests().rowCount(), 1);
    ASSERT_EQ(user.messages().size(), 1u);
    EXPECT_EQ(user.messages()[0].text, "Exam not yet formatted.");
    EXPECT_EQ(window.statusBar()->currentMessage(), "Request R-0051 closed.");
    EXPECT_TRUE(user.unexpected().empty());
}

// On a 1280 x 720 screen the window fits, with every control of its side pane inside it.
TEST(HostWindow, FitsA1280By720Screen) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    QTemporaryDir home;
    HomeGuard guard;
    host::useHome(home.path());
    host::HostWindow window(server.folder(), true);
    // The size is passed in, so the result does not hang on the screen the tests run on. The
    // height left is 680.
    window.fitScreen(QSize(1280, 720 - 40));  // less a panel and the title bar
    window.show();
    window.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_LE(window.width(), 1280);
    EXPECT_LE(window.height(), 720 - 40);
    // The minimum is checked as well as the present size, since a larger minimum would let the
    // layout push the window past the screen.
    EXPECT_LE(window.minimumSizeHint().width(), 1280);
    EXPECT_LE(window.minimumSizeHint().height(), 720 - 40);
    auto* open = window.findChild<QPushButton*>("openRequest");
    ASSERT_TRUE(open);
    // Maps the button's corner into window coordinates; contains() then fails if any edge of the
    // button is cut off.
    const QRect inWindow(open->mapTo(&window, QPoint(0, 0)), open->size());
    EXPECT_TRUE(window.rect().contains(inWindow)) << inWindow.x() << "," << inWindow.y();
    auto* table = window.findChild<QTableView*>();
    ASSERT_TRUE(table);
    // Room for at least twelve rows: at 24 pixels a row, for example, the viewport needs 288.
    EXPECT_GE(table->viewport()->height(), 12 * table->verticalHeader()->defaultSectionSize());
    // The picture is saved only on request, into a folder that must already exist, and no check
    // depends on it.
    if (!qEnvironmentVariableIsEmpty("QUILLET_SCREENSHOT_DIR"))
        window.grab().save(QDir(qEnvironmentVariable("QUILLET_SCREENSHOT_DIR")).filePath("host-1280.png"));
}

}  // namespace
