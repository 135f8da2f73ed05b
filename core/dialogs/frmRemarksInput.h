#pragma once
// The result-header dialog: the sample number, the sample-submitted and LRA logbook times, the
// result date and time and additional remarks, loaded from ResultHeader (edit or verify mode) or
// from the server's clock, and written back into ResultHeader by Finish. Back leaves ResultHeader
// as it was and sets RemarksCancelled.
#include "platform/ui/Form.h"
#include "platform/vb/Date.h"

namespace core {

class Session;
class frmListMedTech;

class frmRemarksInput : public ui::Form {
    Q_OBJECT
public:
    frmRemarksInput(Session& session, frmListMedTech& medTechPicker);

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

private:
    static ui::Design design();

    void cmdFinish_Click(int Index);
    void cmdMedTech_Click();
    void txtMedTech_KeyPress(int& KeyAscii);
    void enterMovesOn(int& KeyAscii);
    void txtAccNum_Validate(bool& Cancel);
    void dtSubmittedTime_Validate(bool& Cancel);
    void dtLRATime_Validate(bool& Cancel);

    void setPickers(const char* date, const char* time, vb::Date value, const QString& timeFormat);
    vb::Date readPickers(const char* date, const char* time);
    bool equalsReportDateTime(const char* time);
    void lookUpMedTech();

    Session& session_;
    frmListMedTech& medTechPicker_;
};

}  // namespace core
