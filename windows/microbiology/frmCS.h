#pragma once
// The culture and sensitivity window: the specimen, a preliminary report, a final report for a
// culture without growth, up to four organisms picked from the bacteria list with their comments,
// and one grid of antibiotics with the reference, reading and interpretation of each organism,
// edited cell by cell in a floating box. Saved as one row per filled interpretation cell and one
// header row, in one transaction.
#include <QStringList>
#include <array>

#include "core/SavingWindow.h"

namespace controls {
class FlexGrid;
class RichTextBox;
class TextBox;
}  // namespace controls

namespace microbiology {

class frmCS : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmCS(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Print_Result() override { Print_CS_Report(); }
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // The same key filter as Filter_Key.
    int16_t ValiTextMain(int16_t& KeyAscii, QString& Allowed, bool& AllowBackspace);

    // The antibiotic grid and its cell editor.
    void grdTable_Click();
    void grdTable_EnterCell();
    void grdTable_LeaveCell();
    void grdTable_Scroll();
    void txtInput_Change();
    void txtInput_GotFocus();
    void txtInput_KeyDown(int& KeyCode, int Shift);
    void txtInput_KeyPress(int& KeyAscii);
    void txtAntibiotic_Change();
    void txtAntibiotic_GotFocus();
    void txtAntibiotic_KeyDown(int& KeyCode, int Shift);
    void cmdClear_Click();
    void cmdNext_Click(int Index);
    void sstbCS_Click(int PreviousTab);

    // The organisms, the bacteria picker and the result templates.
    void txtOrg_GotFocus(int Index);
    void txtOrgComment_GotFocus(int Index);
    void txtOrgComment_KeyDown(int Index, int& KeyCode, int Shift);
    void rtfOrganism_KeyDown(int& KeyCode, int Shift);
    void rtfMicroscopy_KeyDown(int& KeyCode, int Shift);
    void txtBacteria_Change();
    void txtBacteria_KeyDown(int& KeyCode, int Shift);
    void lstBacteria_Click();
    void lstBacteria_DblClick();
    void lstBacteria_KeyDown(int& KeyCode, int Shift);
    void cmdNone_Click();
    void cmdEdit_Click();
    void cmdAdd_Click();
    void dtInoculation_KeyDown(int& KeyCode, int Shift);

    // The user-log panel.
    void cmdShowLogs_Click();
    void cmdCloseLogs_Click();

    // Where the cell editor may not open, by grid column.
    std::array<bool, 16> LockedColumns{};
    // The organism box the picker fills (0 to 3), and whether a listed name is being edited.
    int CurrentOrganism = 0;
    bool EditingBacteria = false;

private:
    void sendOwnStatements(core::Save& save) override;

    controls::FlexGrid& grid();
    controls::TextBox& editor();
    void Init_Antibiotic_Grid();
    void Enter_Cell();
    void Place_Editor(const QString& text);
    void Validate_Cell_Entry(bool& Valid);
    void Move_Grid_Row(bool Up);
    void Move_Grid_Column(bool Forward);
    void Find_Antibiotic_Row();
    void Show_Cell_Editor(QString& Text, int& Column);
    void Search_Bacteria(QString& Prefix);
    void Pick_Bacteria();
    void Close_Picker();
    void Insert_Interpretation(controls::RichTextBox& box);
    void Print_CS_Report();
    void Load_Results_By_Interpretation();

    // The antibiotics of each interpretation, S, I and R, as Load_Results_By_Interpretation read them.
    std::array<QStringList, 3> ResultsByInterpretation{};
    int bacteriaSearch_ = 0;  // counts the searches begun, so an older one stops filling the list
};

}  // namespace microbiology
