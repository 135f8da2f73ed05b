// Test main: Qt's offscreen platform unless another is set, one QApplication per binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "UserScript.h"

namespace {

// The offscreen platform's own screen is 800 x 800 pixels; the windows are designed for a desktop
// (the report viewer opens maximised with its buttons past 1200 pixels), so the tests give it one.
void useDesktopSizedOffscreenScreen() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return;
    const QString path = QDir::temp().filePath(
        QStringLiteral("quillet-offscreen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1600, "height": 1000,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
    // The tests choose their own spool folders; a user's own setting must not reach them.
    qunsetenv("QUILLET_SPOOL_DIR");
    useDesktopSizedOffscreenScreen();
    QApplication app(argc, argv);
    NoUser noUser;  // no test waits on a message box or window nobody scripted
    ui::Interaction::install(&noUser);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (const QByteArray p = qgetenv("QT_QPA_PLATFORM"); p.startsWith("offscreen:configfile="))
        QFile::remove(QString::fromUtf8(p.mid(int(sizeof("offscreen:configfile=")) - 1)));
    return result;
}
