#pragma once
// The bacteriology window: a preliminary report, a final report without growth and a final report
// with growth, where the organism option picks a pair of antibiotic panels on four group tabs and
// each antibiotic is marked S, I or R with a check mark. Every panel row is saved as one row
// carrying the whole report; antibiotics added from the pick list are also saved on their own.
#include <QString>

#include "core/SavingWindow.h"

namespace controls {
class FlexGrid;
}

namespace microbiology {

class frmMicrobiology : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmMicrobiology(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void GetResult();
    void Print_Result() override;

    // The organism option reloads the eight panels for its pair of categories.
    void Option1_Click(int Index);
    // A click on panel n's grid toggles the S, I or R mark of the clicked row.
    template <int Panel>
    void grdGroup_Click() {
        Toggle_SIR_Mark(Panel);
    }
    // Where the mouse went down on a panel grid, in twips of that grid.
    void grdGroup_MouseDown(int Button, int Shift, float X, float Y);
    // The "Add" button under panel n opens the antibiotic pick list for that panel.
    template <int Panel>
    void cmdAddAntibiotic_Click() {
        TargetPanel = Panel;
        Show_Antibiotic_Picker();
    }

    // The other-culture list.
    void cmdOthers_Click();
    void txtSearch_Change();
    void cmdSelect_Click();
    void cmdAdd_Click();
    void Image1_Click();
    // The antibiotic pick list.
    void txtAntibiotics_Change();
    void cmdSelectAnti_Click();
    void Image4_Click();

    // The panel the next pick adds to, 1 to 8; 0 until an "Add" button is pressed.
    int TargetPanel = 0;

    // The grid of panel n (1 to 8).
    controls::FlexGrid& panel(int n);

private:
    void sendOwnStatements(core::Save& save) override;

    void loadPanels(int option);
    void Toggle_SIR_Mark(int panel);
    void Format_SIR_Cells();
    void Format_Antibiotic_Grids();
    void Show_Antibiotic_Picker();
    void readCultures();
    int selectedOption();

    float pressX = -1, pressY = -1;
};

}  // namespace microbiology
