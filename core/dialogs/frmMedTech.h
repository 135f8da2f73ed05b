#pragma once
// The sign-off dialog: shows the sign-off saved for RequestNum and the request's default
// pathologist, lets the user pick the verifying medical technologist, the performer and the
// pathologist and type or choose the department. Finish saves the sign-off in one transaction and
// closes; Back closes without saving and sets MedTechCancelled and ViewerEditPressed. One shared
// instance lives as long as the component; its kept values are cleared when the request changes.
#include <QString>
#include <optional>

#include "platform/ui/Form.h"

namespace core {

class Session;
class frmListMedTech;
class frmSearchPatho;

class frmMedTech : public ui::Form {
    Q_OBJECT
public:
    // The pickers it opens: the medical technologist picker for the verifier and the performer,
    // and the doctor picker for the pathologist.
    frmMedTech(Session& session, frmListMedTech& medTechPicker, frmSearchPatho& pathologistPicker);

    // The request to sign off; set it before showing the dialog.
    void setRequestNum(const QString& requestNum) { RequestNum_ = requestNum; }

    void Form_Load() override;

    // The kept values, for the tests and the callers that display them.
    QString MedTechID() const { return MedTechID_; }
    QString PathologistID() const { return PathologistID_; }
    QString PerformCode() const { return PerformCode_; }
    QString Department() const { return Department_; }

private:
    static ui::Design design();
    enum class Person { Verifier, Performer };

    void txtPerformedBy_KeyPress(int& KeyAscii);
    void cmdPerformedBy_Click();
    void txtPathologist_KeyPress(int& KeyAscii);
    void cmdPathologist_Click();
    void txtMedTech_KeyPress(int& KeyAscii);
    void txtMedTech_Validate(bool& Cancel);
    void cmdMedTech_Click();
    void cboDepartment_Click();
    void cmdFinish_Click();
    void cmdBack_Click();

    void loadSignOff();
    void performerIsUser();
    void pickMedTech(Person person);
    void pickPathologist();
    bool saveSignOff();
    void clearKept();
    QString request() const;

    Session& session_;
    frmListMedTech& medTechPicker_;
    frmSearchPatho& pathologistPicker_;

    QString RequestNum_;
    std::optional<QString> previousRequest_;  // the request of the previous use
    QString MedTechID_, MedTechName_, MedTechLicense_;
    QString PathologistID_;
    QString PerformCode_, PerformerName_, PerformLicense_;
    QString Department_;
};

}  // namespace core
