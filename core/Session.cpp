/*
 * Keeps one session for the process and builds its connection, settings object and dialogs on
 * first request. Later requests return the same object until it is reset or the session is
 * renewed.
 */
#include "core/Session.h"

#include "core/ConnSettings.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmMedTech.h"
#include "core/dialogs/frmSearchInstrument.h"
#include "core/dialogs/frmSearchPatho.h"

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

Session::~Session() = default;

Session& Session::current() {
    if (!slot()) slot() = new Session;
    return *slot();
}

Session& Session::renew() {
    // Every reference taken from the earlier session, its dialogs and connection included, dangles
    // from here on.
    delete slot();
    slot() = new Session;
    return *slot();
}

ado::Connection& Session::connection() {
    if (!cn) cn.emplace();
    return *cn;
}

com::ObjectPtr Session::connSettings() {
    // A window may reset ConnSet as it unloads; the next call then builds a new object.
    if (!ConnSet) ConnSet = std::make_shared<ConnSettings>();
    return ConnSet;
}

core::frmListMedTech& Session::frmListMedTech() {
    if (!medTechPicker_) medTechPicker_ = std::make_unique<core::frmListMedTech>(*this);
    return *medTechPicker_;
}

core::frmSearchPatho& Session::frmSearchPatho() {
    if (!pathologistPicker_) pathologistPicker_ = std::make_unique<core::frmSearchPatho>(*this);
    return *pathologistPicker_;
}

core::frmSearchInstrument& Session::frmSearchInstrument() {
    if (!instrumentPicker_) instrumentPicker_ = std::make_unique<core::frmSearchInstrument>(*this);
    return *instrumentPicker_;
}

core::frmMedTech& Session::frmMedTech() {
    // Asking for both pickers here creates them if needed, so they exist before the dialog that is
    // given them.
    if (!signOff_) signOff_ = std::make_unique<core::frmMedTech>(*this, frmListMedTech(), frmSearchPatho());
    return *signOff_;
}

}  // namespace core
