// quillet-demo: a small host of the laboratory-results component.
//
//   quillet-demo --server DIR [--home DIR] [--screenshot FILE]
//
// --server names the embedded server folder, --home the folder holding the host's settings store
// and class registry file (by default a folder under the user's data location); --screenshot saves
// a PNG of the main window once it has started, and exits.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "host/HostHome.h"
#include "host/HostWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quillet-demo");
    QApplication::setApplicationDisplayName("Quillet Demo Host");

    QCommandLineParser args;
    args.setApplicationDescription("Demo host of the Quillet laboratory-results component.");
    args.addHelpOption();
    args.addOption({"server", "The embedded server folder.", "DIR"});
    args.addOption({"home", "The host's settings and class registry folder.", "DIR"});
    args.addOption({"screenshot", "Save a PNG of the main window and exit.", "FILE"});
    args.process(app);

    const QString server = args.value("server");
    if (server.isEmpty() || !QFileInfo(server).isDir()) {
        std::fprintf(stderr, "quillet-demo: --server must name a server folder\n");
        return 2;
    }
    if (!QFileInfo::exists(QDir(server).filePath("master.db"))) {
        std::fprintf(stderr,
                     "quillet-demo: there is no server in %s (it holds no master.db); make one with\n"
                     "  quillet-server create DIR --demo --login-os-user\n",
                     qPrintable(QFileInfo(server).absoluteFilePath()));
        return 2;
    }
    QString home = args.value("home");
    if (home.isEmpty())
        home = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                   .filePath("quillet-demo");
    const QString screenshot = args.value("screenshot");

    QString setupError;
    try {
        host::useHome(home);
        host::writeConnectionSettings(server);
        host::registerComponents();
    } catch (const std::exception& e) {
        setupError = QString::fromLocal8Bit(e.what());
    }

    host::HostWindow window(QFileInfo(server).absoluteFilePath(), !screenshot.isEmpty());
    window.show();
    if (!setupError.isEmpty()) {
        std::fprintf(stderr, "quillet-demo: %s\n", qPrintable(setupError));
        if (screenshot.isEmpty()) QMessageBox::warning(&window, "Registration", setupError);
    }
    window.start();

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(300, &window, [&] {
            const bool saved = window.grab().save(screenshot, "PNG");
            if (!saved) std::fprintf(stderr, "quillet-demo: cannot write %s\n", qPrintable(screenshot));
            window.close();
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
