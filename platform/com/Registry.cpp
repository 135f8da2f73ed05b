/*
 * Finds classes in two places: a mutex-guarded table in this process, from CLSID to factory, and
 * an INI file that leads from ProgID to CLSID to library path. registerClasses fills both.
 * CreateObject starts from the file, loads the library named there, asks its DllGetClassObject for
 * a factory and lets that make the object. Registration reports failure through HResult codes,
 * whereas creation raises a VB error.
 */
#include "platform/com/Registry.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <map>
#include <memory>
#include <mutex>

#include "platform/vb/Error.h"

namespace com {

namespace {

// The mutex guards the map during insertion and lookup. Entries are not erased, and each factory
// lives in its own allocation, so a pointer from getClassObject keeps its address after the lock
// is released.
struct ClassTable {
    std::mutex mutex;
    std::map<QUuid, std::unique_ptr<ClassFactory>> factories;
};

ClassTable& classTable() {
    // Built on first use, so classes can be added even during static initialisation.
    static ClassTable table;
    return table;
}

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// ProgIDs are case-insensitive: the file keys them in lower case and keeps the spelling in the value.
QString progIdKey(const QString& progId) { return QStringLiteral("ProgID/") + progId.toLower(); }
// Writing, lookup and removal all use this spelling, so they reach the same group. The slash is
// the QSettings group separator.
QString clsidGroup(const QUuid& clsid) {
    return QStringLiteral("CLSID/") + clsid.toString(QUuid::WithoutBraces).toUpper();
}

// Opens the registry file for writing, creating it (and its folder) owner-only first.
bool prepareFile(const QString& path) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    // Opening for writing would truncate an existing file, so only a file that is not there yet is
    // opened. Creating it empty lets the permissions be narrowed before any entry is written.
    if (!info.exists()) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return false;
    }
    return QFile::setPermissions(path, ownerOnly);
}

HResult finish(QSettings& file) {
    // Without an explicit sync the write could wait for the destructor, too late for its status to
    // be returned. The permissions are set again because saving may put a new file in place.
    file.sync();
    if (file.status() != QSettings::NoError) return hrRegistrationFailed;
    return QFile::setPermissions(file.fileName(), ownerOnly) ? hrOk : hrRegistrationFailed;
}

[[noreturn]] void cantCreate() { vb::raise(vb::errCantCreate); }

}  // namespace

ObjectPtr ClassFactory::createInstance() const {
    if (!info_->create) cantCreate();
    ObjectPtr object = info_->create();
    // A create function that returns null counts as a failure, so the caller does not receive a
    // null object.
    if (!object) cantCreate();
    return object;
}

void addClass(const ClassInfo& info) {
    ClassTable& table = classTable();
    std::lock_guard lock(table.mutex);
    // Indexing inserts an empty pointer for an unknown CLSID, which is how the test below tells a
    // new class from a replaced one.
    auto& entry = table.factories[info.clsid];
    // A factory handed out stays valid: a replaced class keeps its factory object.
    if (entry) {
        entry->info_ = &info;
    } else {
        entry = std::make_unique<ClassFactory>(info);
    }
}

const ClassFactory* getClassObject(const QUuid& clsid) {
    ClassTable& table = classTable();
    std::lock_guard lock(table.mutex);
    const auto it = table.factories.find(clsid);
    return it == table.factories.end() ? nullptr : it->second.get();
}

HResult canUnloadNow() { return Object::liveCount() == 0 ? hrOk : hrFalse; }

QString classRegistryPath() {
    const QString overridden = qEnvironmentVariable("QUILLET_CLASS_REGISTRY");
    // A variable that is set but empty is treated as unset.
    if (!overridden.isEmpty()) return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillet/classes.ini");
}

QString libraryPath() {
    // Looking up this function's own address yields the file that contains this code. The path is
    // made absolute because it is stored for processes that may have another working directory.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryPath), &info) == 0 || !info.dli_fname) return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

HResult registerServer(const std::vector<const ClassInfo*>& classes, const QString& library) {
    const QString path = classRegistryPath();
    if (!prepareFile(path)) return hrRegistrationFailed;
    QSettings file(path, QSettings::IniFormat);
    for (const ClassInfo* info : classes) {
        // A class without a ProgID gets no file entry at all, though addClass can still serve it
        // in this process.
        if (info->progId.isEmpty()) continue;
        file.setValue(progIdKey(info->progId), guidText(info->clsid));
        file.beginGroup(clsidGroup(info->clsid));
        file.setValue(QStringLiteral("ProgID"), info->progId);
        file.setValue(QStringLiteral("Library"), library);
        // The group must be closed before the next round, or the next class's ProgID key would be
        // written inside this one's CLSID group.
        file.endGroup();
    }
    return finish(file);
}

HResult unregisterServer(const std::vector<const ClassInfo*>& classes) {
    const QString path = classRegistryPath();
    // No file means nothing is registered, so this succeeds without creating one.
    if (!QFileInfo::exists(path)) return hrOk;
    QSettings file(path, QSettings::IniFormat);
    for (const ClassInfo* info : classes) {
        const QString key = progIdKey(info->progId);
        // The ProgID goes only while it still names this class.
        if (!info->progId.isEmpty() && QUuid::fromString(file.value(key).toString()) == info->clsid) {
            file.remove(key);
        }
        // Removing the group drops both values stored under it.
        file.remove(clsidGroup(info->clsid));
    }
    return finish(file);
}

HResult registerClasses(const std::vector<const ClassInfo*>& classes) {
    // The table is filled first, so the classes are served in this process even if writing the
    // file then fails.
    for (const ClassInfo* info : classes) addClass(*info);
    return registerServer(classes, libraryPath());
}

std::optional<Registration> findRegistration(const QString& progId) {
    const QString path = classRegistryPath();
    if (progId.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
    QSettings file(path, QSettings::IniFormat);
    // An unknown ProgID reads as an empty text, which parses to a null id and ends the search.
    const QUuid clsid = QUuid::fromString(file.value(progIdKey(progId)).toString());
    if (clsid.isNull()) return std::nullopt;
    file.beginGroup(clsidGroup(clsid));
    Registration r{file.value(QStringLiteral("ProgID")).toString(), clsid,
                   file.value(QStringLiteral("Library")).toString()};
    file.endGroup();
    // An entry without a library cannot be loaded, so it counts as not registered.
    if (r.library.isEmpty()) return std::nullopt;
    return r;
}

ObjectPtr CreateObject(const QString& progId) {
    const std::optional<Registration> reg = findRegistration(progId);
    if (!reg) cantCreate();
    // The handle stays open: objects of the library may outlive this call. A library already in the
    // process is found, not loaded again.
    void* library = dlopen(QFile::encodeName(reg->library).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) cantCreate();
    using GetClassObject = HResult (*)(const char*, const ClassFactory**);
    // The lookup goes through this handle because every component library exports the same
    // function name.
    auto getClass = reinterpret_cast<GetClassObject>(dlsym(library, "DllGetClassObject"));
    if (!getClass) cantCreate();
    const ClassFactory* factory = nullptr;
    // The temporary byte array lives until the full expression ends, so the pointer stays valid
    // during the call.
    if (getClass(guidText(reg->clsid).toLatin1().constData(), &factory) != hrOk || !factory) cantCreate();
    return factory->createInstance();
}

}  // namespace com
