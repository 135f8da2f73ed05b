#pragma once
// Classes and how they are found: the in-process class table (CLSID -> class and factory), the
// per-user class registry file (ProgID -> CLSID -> library), CreateObject, and the helpers behind the
// component's C-linkage server exports.
#include <QString>
#include <QUuid>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/com/Dispatch.h"

namespace com {

using HResult = int32_t;
inline constexpr HResult hrOk = 0;
inline constexpr HResult hrFalse = 1;
inline constexpr HResult hrFail = static_cast<HResult>(0x80004005u);
inline constexpr HResult hrInvalidArg = static_cast<HResult>(0x80070057u);
inline constexpr HResult hrClassNotAvailable = static_cast<HResult>(0x80040111u);
inline constexpr HResult hrRegistrationFailed = static_cast<HResult>(0x80040201u);

// Makes the objects of one class.
class ClassFactory {
public:
    explicit ClassFactory(const ClassInfo& info) : info_(&info) {}
    const ClassInfo& info() const { return *info_; }
    // A new object; error 429 when the class has no factory. Errors of the class's own initialiser
    // reach the caller unchanged.
    ObjectPtr createInstance() const;

private:
    friend void addClass(const ClassInfo& info);
    const ClassInfo* info_;
};

// The in-process class table, filled by explicit calls (the info must outlive the process's use of it).
// Adding a class whose CLSID is already there replaces its entry.
void addClass(const ClassInfo& info);
const ClassFactory* getClassObject(const QUuid& clsid);  // nullptr when this process serves no such class
HResult canUnloadNow();                                  // hrOk when no automation object is alive

// The per-user class registry file: $QUILLET_CLASS_REGISTRY when set, otherwise a file in the user's
// XDG config folder. IniFormat, mode 0600.
QString classRegistryPath();

// The file this library was loaded from.
QString libraryPath();

// Records each class's ProgID -> CLSID and CLSID -> ProgID and library; hrRegistrationFailed when the
// file cannot be written. Classes without a ProgID are skipped.
HResult registerServer(const std::vector<const ClassInfo*>& classes, const QString& library = libraryPath());
// Removes exactly those classes' entries, leaving every other class registered.
HResult unregisterServer(const std::vector<const ClassInfo*>& classes);

// Serves the classes from this process and records them in the class registry file with this library's
// path: the one call a host or a test fixture makes for the sibling components it wants reachable.
HResult registerClasses(const std::vector<const ClassInfo*>& classes);

struct Registration {
    QString progId;
    QUuid clsid;
    QString library;
};
// What the file says about a ProgID (compared case-insensitively).
std::optional<Registration> findRegistration(const QString& progId);

// VB's CreateObject: finds the ProgID in the class registry file, loads its library (or finds the copy
// already loaded) and asks its DllGetClassObject for the class. Error 429 "ActiveX component can't
// create object" when any of that fails.
ObjectPtr CreateObject(const QString& progId);

}  // namespace com

// The component's server exports. DllGetClassObject takes the CLSID as text and gives the class's factory;
// DllGetClassObject and DllCanUnloadNow have generic definitions here that the component may replace.
extern "C" {
com::HResult DllRegisterServer();
com::HResult DllUnregisterServer();
com::HResult DllGetClassObject(const char* clsid, const com::ClassFactory** factory);
com::HResult DllCanUnloadNow();
}
