/*
 * Drives the component late-bound, by ProgID and member names, and turns whatever it throws into
 * text for the user.
 */
#include "host/Pelloc.h"

#include "platform/com/Dispatch.h"
#include "platform/com/Registry.h"
#include "platform/vb/Error.h"

namespace host {

void Pelloc::create() { object_ = com::CreateObject(ProgId); }

void Pelloc::show(const QString& requestNum, int16_t intResult, const UserSettings& user) {
    if (!object_) create();
    // Set again before each call, so a setting changed in the window takes effect with the next
    // request.
    object_->put("EmployeeCode", user.employeeCode);
    object_->put("EmployeeName", user.employeeName);
    object_->put("VerifyMode", user.verifyMode);
    object_->put("EditMode", user.editMode);
    object_->put("EntryMode", user.entryMode);
    object_->put("Clerk", user.clerk);
    // Local copies: whatever the call does to its arguments stays here.
    QString request = requestNum;
    int16_t layout = intResult;
    object_->call("Show_Pelloc", request, layout);
}

QString errorMessage(const std::exception& error) {
    if (const auto* e = dynamic_cast<const vb::Error*>(&error)) {
        QString text = QString("Run-time error '%1':\n\n%2").arg(e->number()).arg(e->description());
        if (!e->source().isEmpty()) text += QString("\n\nSource: %1").arg(e->source());
        return text;
    }
    // Other exceptions carry only what(), read in the local 8-bit encoding.
    return QString::fromLocal8Bit(error.what());
}

}  // namespace host
