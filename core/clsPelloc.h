#pragma once
// The class the host creates: its initialiser opens the shared connection and creates the exam
// search object, its write-only properties carry the user and the working mode into HostSettings,
// and Show_Pelloc loads a request and shows its result window modally.
#include <QString>
#include <cstdint>

#include "platform/com/Dispatch.h"

namespace core {

class clsPelloc : public com::Object {
public:
    clsPelloc();            // the initialiser; its errors make the creation fail
    ~clsPelloc() override;  // the terminator

    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }

    void Get_ExamID(QString& strGetExamID);
    void Show_Pelloc(QString& RequestNum, int16_t& intResult, int16_t& Top, com::Variant& Left);

    void setVerifyMode(bool& value);
    void setEditMode(bool& value);
    void setEntryMode(int16_t& value);
    void setEmployeeCode(QString& value);
    void setEmployeeName(QString& value);
    void setClerk(bool& value);
    void setCanVerify(bool& value);
};

// Opens a request in the result window of this name, as Show_Pelloc opens the one the request's
// format codes choose: for a window that no format code leads to (frmSpermCount), which tests and
// in-process callers open by name. Works over the connection of the clsPelloc that is alive.
void openRequestIn(const QString& RequestNum, int16_t intResult, const QString& window);

}  // namespace core
