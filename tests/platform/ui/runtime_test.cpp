// The runtime's global objects: the settings store, App.Path, Screen and DoEvents.
#include "platform/ui/Runtime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "support/QtPrinters.h"

namespace {
// Points the store at a folder of the test's own for the test's duration.
struct SettingsFolder {
    // The destructor body below runs before this member is destroyed, so the store has already
    // left the folder when QTemporaryDir deletes it.
    QTemporaryDir dir;
    SettingsFolder() { ui::setSettingsFolder(dir.path()); }
    ~SettingsFolder() { ui::setSettingsFolder({}); }
    // The key joins section and name with a slash, so "Connection/Server" lands as Server under
    // [Connection]. The local QSettings flushes to disk when it goes out of scope, so a GetSetting
    // that follows finds the value in the file.
    void write(const QString& app, const QString& key, const QString& value) {
        QSettings ini(ui::settingsFile(app), QSettings::IniFormat);
        ini.setValue(key, value);
    }
};
}  // namespace

TEST(Settings, ReadsTheApplicationsIniAndFallsBackToTheDefault) {
    SettingsFolder folder;
    EXPECT_EQ(ui::GetSetting("TRAVIN Current User", "Connection", "Server", "none"), "none");  // no file
    folder.write("TRAVIN Current User", "Connection/Server", "LABSRV");
    folder.write("TRAVIN Current User", "Connection/User", "sa");
    struct Row {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    // A stored value wins over the default, as "sa" does over "x". A missing key in a known
    // section and a missing section both give the caller's default, even an empty one.
    const Row rows[] = {
        {"Connection", "Server", "", "LABSRV"}, {"Connection", "User", "x", "sa"},
        {"Connection", "Password", "", ""},     {"Connection", "Password", "dflt", "dflt"},
        {"Other", "Server", "dflt", "dflt"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ui::GetSetting("TRAVIN Current User", r.section, r.key, r.defaultValue), r.expected)
            << r.section << "/" << r.key;
    EXPECT_EQ(ui::GetSetting("Another App", "Connection", "Server", "none"), "none");
    EXPECT_EQ(QFileInfo(ui::settingsFile("TRAVIN Current User")).dir().path(), folder.dir.path());
}

TEST(Settings, TheStoreIsNeverWritten) {
    SettingsFolder folder;
    folder.write("App", "Section/Key", "value");
    // The lambda's QFile closes on return, so the snapshot is complete and the file is free before
    // GetSetting reads it.
    const QByteArray before = [&] {
        QFile f(ui::settingsFile("App"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ui::GetSetting("App", "Section", "Missing", "d");
    QFile f(ui::settingsFile("App"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(App, PathIsTheLibraryFolderUnlessMoved) {
    // Taken before setPath, because the last check compares against this original folder.
    const QString library = ui::App::Path();
    EXPECT_TRUE(QDir(library).exists());
    EXPECT_FALSE(QDir(library).entryList({"libquillet.so*"}).isEmpty());
    QTemporaryDir reports;
    ui::App::setPath(reports.path());
    EXPECT_EQ(ui::App::Path(), reports.path());
    // An empty path ends the override. The path is global to the process, so leaving it moved
    // would affect later tests.
    ui::App::setPath({});
    EXPECT_EQ(ui::App::Path(), library);
}

TEST(Screen, SizeInTwipsFromThePrimaryScreenOrAsATestSetsIt) {
    EXPECT_GT(ui::Screen::Width(), 0);
    // 15 twips make a pixel at 96 dots per inch (1440 / 96), so the width must be a whole number
    // of pixels.
    EXPECT_EQ(ui::Screen::Width() % 15, 0);
    ui::Screen::setSize(15360, 11520);
    EXPECT_EQ(ui::Screen::Width(), 15360);
    EXPECT_EQ(ui::Screen::Height(), 11520);
    ui::Screen::setSize(0, 0);
    EXPECT_EQ(ui::Screen::Width() % 15, 0);
}

TEST(DoEvents, RunsWhatWaitsInTheQueueAndReturns) {
    int ran = 0;
    // Neither call runs here: one waits as a zero timer, the other as a posted event. A single
    // DoEvents has to serve both kinds, which is why 2 is expected.
    QTimer::singleShot(0, [&] { ++ran; });
    QMetaObject::invokeMethod(
        qApp, [&] { ++ran; }, Qt::QueuedConnection);
    ui::DoEvents();
    EXPECT_EQ(ran, 2);
    ui::DoEvents();  // nothing left: returns at once
    EXPECT_EQ(ran, 2);
}
