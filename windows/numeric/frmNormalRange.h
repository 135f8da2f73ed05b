#pragma once
// The fixed-field result window: twelve layouts of result fields (prothrombin time, Coombs test,
// bleeding and clotting time, single values with their normal ranges, HCG, thyroid panel,
// LH/FSH/prolactin, PSA), one shown at a time, chosen by RequestInfo.intResult or by the layout a
// saved result was entered in. All layouts save through one statement of 23 values.
#include <QString>

#include "windows/numeric/FixedFieldWindow.h"

namespace numeric {

class frmNormalRange : public FixedFieldWindow {
    Q_OBJECT
public:
    explicit frmNormalRange(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override;

private:
    bool save() override;
    void sendOwnStatements(core::Save& save) override;
    // Makes the frame of `layout` the only visible one (none for an index outside 0 to 11).
    void showLayout(int layout);
};

}  // namespace numeric
