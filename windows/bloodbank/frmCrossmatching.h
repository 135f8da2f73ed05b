#pragma once
// The blood bank window: the crossmatch layout (the donor unit's details and the agglutination
// grades of five phases with their interpretations) or the ABO/Rh typing layout (the forward and
// reverse grades), chosen by the format codes; both with the patient's blood type and one saved
// record. Every value is typed or picked from the list under its box; nothing is derived.
#include "windows/reagents/ReagentPanel.h"

namespace bloodbank {

class frmCrossmatching : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmCrossmatching(core::Session& session);

    void Form_Load() override;
    void Print_Result() override;
    void Fill_Results() override;

    void txtResult_KeyPress(int Index, int& KeyAscii);
    void txtBloodType_KeyPress(int& KeyAscii);
    void bloodGroup_Click();
    void DTextractionDate_Change();
    void dtExpirationDate_Change();
    void DTextractionDate_KeyDown(int& KeyCode, int Shift);
    void dtExpirationDate_KeyDown(int& KeyCode, int Shift);
    // A pick list gives its box the item chosen; Enter in the donor, component and major lists
    // moves the focus to their boxes.
    template <int Box>
    void pickList_Click() {
        pickListClick(Box);
    }
    template <int Box>
    void pickList_KeyPress(int& KeyAscii) {
        if (focusOnEnter(KeyAscii, Box)) KeyAscii = 0;
    }

private:
    void sendOwnStatements(core::Save& save) override;
    void pickListClick(int box);
    bool focusOnEnter(int KeyAscii, int box);
};

}  // namespace bloodbank
