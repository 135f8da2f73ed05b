/*
 * Gives the process one folder for its settings and class registry, writes the connection settings
 * there and registers the component classes. useHome() has to come first, because the later steps
 * find their files through the settings folder and the environment variable it sets. A step that
 * fails its check throws std::runtime_error.
 */
#include "host/HostHome.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

#include "platform/com/Registry.h"
#include "platform/ui/Runtime.h"
#include "suite/Suite.h"

namespace host {

QString classRegistryFile(const QString& home) { return QDir(home).filePath("classes.ini"); }

void useHome(const QString& home) {
    // Made absolute so that a later change of the working directory cannot redirect either file.
    const QString folder = QFileInfo(home).absoluteFilePath();
    if (!QDir().mkpath(folder)) throw std::runtime_error(("cannot create " + folder).toStdString());
    ui::setSettingsFolder(folder);
    qputenv("QUILLET_CLASS_REGISTRY", QFile::encodeName(classRegistryFile(folder)));
}

void writeConnectionSettings(const QString& serverFolder) {
    const QString file = ui::settingsFile(SettingsApp);
    {
        // The inner scope ends the store's life before the permissions are set, so it has nothing
        // left to write afterwards.
        QSettings store(file, QSettings::IniFormat);
        store.beginGroup("Connection");
        store.setValue("User", QString());
        store.remove("Password");
        store.setValue("Server", QFileInfo(serverFolder).absoluteFilePath());
        store.setValue("Database", "LABORATORY");
        store.endGroup();
        // Forces the write now, so that status() can report a file that could not be written.
        store.sync();
        if (store.status() != QSettings::NoError)
            throw std::runtime_error(("cannot write " + file).toStdString());
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

namespace {

using RegisterFn = com::HResult (*)();

// Looks the export up in the component's library, the way a registration tool finds it.
RegisterFn componentExport(const char* name) {
    const QByteArray library = QFile::encodeName(com::libraryPath());
    // RTLD_NOLOAD yields a handle only when the library is already in the process; otherwise the
    // second call loads it. The handle is not closed, which keeps the returned function pointer
    // valid.
    void* handle = dlopen(library.constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) handle = dlopen(library.constData(), RTLD_NOW);
    if (!handle) throw std::runtime_error(std::string("cannot load the component: ") + dlerror());
    void* fn = dlsym(handle, name);
    if (!fn)
        throw std::runtime_error(
            QString("The component %1 exports no %2.").arg(com::libraryPath(), name).toStdString());
    return reinterpret_cast<RegisterFn>(fn);
}

// Every result other than hrOk counts as a failure. The code is printed as eight padded hex
// digits, so 1 reads 0x00000001, and the unsigned cast keeps a negative value from printing with a
// sign.
void check(com::HResult hr, const QString& what) {
    if (hr != com::hrOk)
        throw std::runtime_error(QString("%1 failed (0x%2)")
                                     .arg(what)
                                     .arg(static_cast<uint32_t>(hr), 8, 16, QChar('0'))
                                     .toStdString());
}

}  // namespace

void registerComponents() {
    check(componentExport("DllRegisterServer")(), "DllRegisterServer");
    // The component registers only its own classes; the suite's components it creates by ProgID
    // (the exam search, the result-inquiry viewer) are the host's to provide.
    check(suite::registerClasses(), "Registering the suite's components");
}

}  // namespace host
