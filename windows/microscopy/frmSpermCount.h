#pragma once
// The sperm count window: twelve typed findings, the remarks and the method; saved through
// Lab_Save_SpermCount with a text summary of the findings, with the simple controller. No format
// code leads to it: it is opened by name (core::openRequestIn). Its header (the sample number and
// the pickers) is hidden, and its values still go out with the save.
#include <QString>

#include "core/SavingWindow.h"

namespace microscopy {

class frmSpermCount : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmSpermCount(core::Session& session);

    void Fill_Results() override;
    void Print_Result() override;

private:
    void sendOwnStatements(core::Save& save) override;
    // Each filled finding as "caption=text; " in index order, then "Remarks: " with the remarks
    // and "; ".
    QString resultSummaryText() override;
};

}  // namespace microscopy
