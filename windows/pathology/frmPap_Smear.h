#pragma once
// The conventional Pap smear window: the patient data and the request's doctors on one tab; the
// smear's adequacy, categorization, benign changes, inflammation, organisms, epithelial
// abnormalities and hormonal evaluation on the other, each group of boxes and options stored as
// one text of digits and the four yes/no choices as 1 or 0; the cytology number as the sample
// number. Nothing in the component opens it: an opener creates it by name.
#include "windows/pathology/DoctorWindow.h"

namespace pathology {

class frmPap_Smear : public DoctorWindow {
    Q_OBJECT
public:
    explicit frmPap_Smear(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;  // the window's Print_Report

private:
    void copyHeader(core::Save& save) override { copyCytologyHeader(save); }
    void sendOwnStatements(core::Save& save) override;

    // The IdNum of the request's logbook row, for the report.
    QString LogbookId;
};

}  // namespace pathology
