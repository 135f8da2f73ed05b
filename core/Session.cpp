#include "core/Session.h"

#include "core/ConnSettings.h"

namespace core {

namespace {
std::unique_ptr<Session>& slot() {
    static std::unique_ptr<Session> instance;
    return instance;
}
}  // namespace

Session::Session() { registerWindows(windows); }

Session& Session::current() {
    if (!slot()) slot() = std::make_unique<Session>();
    return *slot();
}

Session& Session::renew() {
    slot().reset();
    slot() = std::make_unique<Session>();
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
