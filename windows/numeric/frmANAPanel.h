#pragma once
// The ANA panel window: fifteen text fields of the antinuclear antibody panel in one fixed layout,
// on the skeleton of frmNormalRange (header, buttons, keys, sample-number check, closing and the
// order of the save). Of the header only the report and LRA pickers are shown.
#include "windows/numeric/FixedFieldWindow.h"

namespace numeric {

class frmANAPanel : public FixedFieldWindow {
    Q_OBJECT
public:
    explicit frmANAPanel(core::Session& session);

    void Fill_Results() override;
    void Print_Result() override;

private:
    void sendOwnStatements(core::Save& save) override;
};

}  // namespace numeric
