// The demo host against a demo server: its request list, the settings it leaves for the component,
// and how it reports an error from the component.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "host/HostHome.h"
#include "host/HostWindow.h"
#include "host/RequestList.h"
#include "platform/ui/Runtime.h"
#include "support/TestServer.h"
#include "support/UserScript.h"

namespace {

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

// Resets the process-wide stores the host points at its home.
struct HomeGuard {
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
    ASSERT_EQ(QString::number(requests.size()), server.value("select count(*) from tbLabRequest"));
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
        ASSERT_NE(it, requests.end());
        EXPECT_EQ(it->patient, e.patient);
        EXPECT_EQ(it->examName, e.examName);
        EXPECT_EQ(it->section, e.section);
        EXPECT_EQ(it->formType, e.formType);
        EXPECT_EQ(it->valueType, e.valueType);
    }
    const auto last = std::find_if(requests.begin(), requests.end(),
                                   [](const host::Request& r) { return r.requestNum == "R-9999"; });
    EXPECT_EQ(last->requested, QDateTime(QDate(2024, 5, 7), QTime(9, 15)));
}

TEST(HostHome, LeavesIntegratedSecurityForTheServerAndNoPassword) {
    QTemporaryDir home;
    HomeGuard guard;
    host::useHome(home.path());
    const QString file = ui::settingsFile(host::SettingsApp);
    {
        // A password left by an earlier SQL log-in must not stay in the file.
        QSettings old(file, QSettings::IniFormat);
        old.setValue("Connection/User", "labtest");
        old.setValue("Connection/Password", "secret");
    }
    host::writeConnectionSettings("relative/server");

    const QString absent = "<absent>";
    EXPECT_EQ(ui::GetSetting(host::SettingsApp, "Connection", "User", absent), "");
    EXPECT_EQ(ui::GetSetting(host::SettingsApp, "Connection", "Password", absent), absent);
    EXPECT_EQ(ui::GetSetting(host::SettingsApp, "Connection", "Server"),
              QDir::current().absoluteFilePath("relative/server"));
    EXPECT_FALSE(readText(file).contains("secret"));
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
    std::optional<Shown> shown;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = Shown{box->windowTitle(), box->text(), box->icon()};
            box->done(QMessageBox::Ok);
        } else if (clock.elapsed() > 5000) {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        }
    });
    poll.start(20);
    action();
    return shown;
}

TEST(HostWindow, ShowsTheComponentsErrorWithNumberAndDescription) {
    testsupport::TestServer server(testsupport::TestServer::Data::Demo);
    QTemporaryDir home;
    HomeGuard guard;
    host::useHome(home.path());  // an empty class registry: the component cannot be created
    host::HostWindow window(server.folder(), true);
    window.start();
    EXPECT_FALSE(window.componentReady());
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
    QTemporaryDir home;
    HomeGuard guard;
    host::useHome(home.path());
    host::writeConnectionSettings(server.folder());
    host::registerComponents();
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
        User user;
        window.openRequest("R-7777");
        EXPECT_TRUE(user.messages().empty());
        EXPECT_EQ(window.statusBar()->currentMessage(), "Request R-7777 closed.");
        EXPECT_TRUE(user.unexpected().empty());
    }

    // An error the call returns reaches the user with its number, and the host carries on.
    server.exec("alter table tbLabRequest rename to tbLabRequestGone");
    const auto shown = answerNextMessageBox([&] { window.openRequest("R-0001"); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_EQ(shown->title, "Request R-0001");
    EXPECT_TRUE(shown->text.startsWith("Run-time error '-2147217900':\n\n")) << shown->text.toStdString();
    EXPECT_TRUE(window.componentReady());
}

}  // namespace
