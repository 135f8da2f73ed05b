// The component's in-process server exports: registration of its three classes in the class
// registry, and their class objects. The suite's sibling classes that a host or a test adds to
// this process are served as well, from the process's class table.
#include <QUuid>
#include <mutex>

#include "core/Component.h"
#include "core/ConnSettings.h"
#include "core/clsPelloc.h"
#include "platform/com/Registry.h"

namespace core {

const std::vector<const com::ClassInfo*>& componentClasses() {
    static const std::vector<const com::ClassInfo*> classes = {&clsPelloc::info(), &ConnSettings::info(),
                                                               &clsQuery::info()};
    return classes;
}

const com::TypeLibrary& typeLibrary() {
    static const com::TypeLibrary library{"Quillet",
                                          com::guid("{F18266FE-606C-4D37-BF57-DCF512349DDE}"),
                                          componentClasses(),
                                          {{"regSQLval",
                                            {{"regUser", regUser},
                                             {"regPassword", regPassword},
                                             {"regServer", regServer},
                                             {"regString", regString},
                                             {"regLabDB", regLabDB}}},
                                           {"spNames", {{"SaveToLogbook", SaveToLogbook}}}}};
    return library;
}

namespace {
void serveComponentClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const com::ClassInfo* info : componentClasses()) com::addClass(*info);
    });
}
}  // namespace

}  // namespace core

extern "C" {

com::HResult DllRegisterServer() { return com::registerServer(core::componentClasses()); }

com::HResult DllUnregisterServer() { return com::unregisterServer(core::componentClasses()); }

com::HResult DllGetClassObject(const char* clsid, const com::ClassFactory** factory) {
    if (!clsid || !factory) return com::hrInvalidArg;
    core::serveComponentClasses();
    *factory = com::getClassObject(QUuid::fromString(QLatin1StringView(clsid)));
    return *factory ? com::hrOk : com::hrClassNotAvailable;
}

com::HResult DllCanUnloadNow() { return com::canUnloadNow(); }

}  // extern "C"
