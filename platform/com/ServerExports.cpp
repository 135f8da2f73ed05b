// Generic definitions of the class-object exports: they serve the in-process class table. They are weak
// so that the component can define its own; DllRegisterServer and DllUnregisterServer belong to the
// component, which knows its classes.
#include <QUuid>

#include "platform/com/Registry.h"

extern "C" {

__attribute__((weak)) com::HResult DllGetClassObject(const char* clsid, const com::ClassFactory** factory) {
    if (!clsid || !factory) return com::hrInvalidArg;
    *factory = com::getClassObject(QUuid::fromString(QLatin1StringView(clsid)));
    return *factory ? com::hrOk : com::hrClassNotAvailable;
}

__attribute__((weak)) com::HResult DllCanUnloadNow() { return com::canUnloadNow(); }

}  // extern "C"
