#pragma once
// The suite's result-inquiry viewer: given the patient, Show_Results lists the patient's earlier
// laboratory results in a read-only window, closed by Escape or its Close button.
#include <QString>

#include "platform/com/Dispatch.h"
#include "platform/ui/Form.h"

namespace suite {

class labresultviewer : public com::Object {
public:
    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }

    QString Idnumber, UserId, HospitalNumber, CSNumber, ViewMode;

    void Show_Results();
};

// The viewer's window: one row per earlier request of the patient.
class frmResultInquiry : public ui::Form {
public:
    frmResultInquiry();
    void cmdClose_Click();
};

}  // namespace suite
