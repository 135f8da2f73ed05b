#include "core/Session.h"

#include "core/ConnSettings.h"

namespace core {

namespace {
// Never destroyed at exit: the session may hold windows, which must not outlive the application
// object that static destruction would already have removed.
Session*& slot() {
    static Session* instance = nullptr;
    return instance;
}
}  // namespace

Session::Session() { registerWindows(windows); }

Session& Session::current() {
    if (!slot()) slot() = new Session;
    return *slot();
}

Session& Session::renew() {
    delete slot();
    slot() = new Session;
    return *slot();
}

ado::Connection& Session::connection() {
    if (!cn) cn.emplace();
    return *cn;
}

com::ObjectPtr Session::connSettings() {
    if (!ConnSet) ConnSet = std::make_shared<ConnSettings>();
    return ConnSet;
}

}  // namespace core
