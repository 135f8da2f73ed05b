#pragma once
// The general result window for numeric examinations: one grid row per examination of the
// request, each with its result, normal values, unit and limits in SI units and again in
// conventional units, and the factor between them. Results typed in one unit system are
// converted into the other as they are typed. Save, Verify and Print save the rows, sign off and
// print through the shared controller (family D).
//
// Differences from the row save the window grew up with, kept deliberately:
//   - the rows and the reagent's stock posting are saved in one transaction, and the reagent is
//     posted once per save; a failure leaves nothing saved and keeps the window open;
//   - a saved result is always loaded when there is one; instrument values fill only a request
//     without saved rows;
//   - Change does nothing while the entry box holds the current cell's own text, so moving
//     through the cells never recomputes a result from its rounded other unit;
//   - the user log records a save only when it committed;
//   - a clerk's row is never sent as verified.
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "core/SavingWindow.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "windows/reagents/ReagentPanel.h"

namespace numeric {

class grdEntry;

class frmWithNormalValues : public reagents::ReagentWindow {
    Q_OBJECT
public:
    explicit frmWithNormalValues(core::Session& session);
    ~frmWithNormalValues() override;

    // The result grid's columns.
    enum Column : int32_t {
        colRequestNum = 0,
        colExamCode,
        colExamName,
        colSIResult,
        colSINormal,
        colSIUnit,
        colSIMin,
        colSIMax,
        colConvResult,
        colConvNormal,
        colConvUnit,
        colConvMin,
        colConvMax,
        colFactor,
        colFType,
        colReagentCode,
    };

    void Form_Load() override;
    void Fill_Results() override;

    // Saving and printing.
    bool save() override;
    void sendOwnStatements(core::Save& save) override;
    void copyHeader(core::Save& save) override;
    void Print_Result() override;
    void afterPress() override;
    const core::WindowProfile& profile() const override;
    // The older save, which nothing in the component calls: one transaction over the rows the
    // last row save built, with the logbook and verification statements per row.
    bool Save_Entries();

    // A key filter: KeyAscii when its character is allowed (backspace too when AllowBackspace),
    // else a beep and 0.
    int16_t ValiText(int16_t& KeyAscii, QString& Allowed, bool& AllowBackspace);

    // What the window holds, for its readers.
    int ExamRowCount() const { return ExamRowCount_; }
    bool PreviousExamsLoaded() const { return PreviousExamsLoaded_; }
    const std::vector<QList<com::Variant>>& RowStatements() const { return RowStatements_; }
    QString PickedInstrumentID() const { return PickedInstrumentID_; }

    // Handlers, named as the window's events.
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void txtAccNum_KeyPress(int& KeyAscii);
    void txtMethod_KeyDown(int& KeyCode, int Shift);
    void txtRemarks_GotFocus();
    void txtRemarks_LostFocus();
    void cmdMultiLine_Click();
    void cmdEnterEdit_Click();
    void cmdCloseEdit_Click();
    void cmdTabular_Click();
    void chkInstrument_Click();
    void cboMethod_Click() {}
    void xcboMethod_Reload();
    void grdEntry_Change();
    void grdEntry_KeyDown(int& KeyCode, int Shift);
    void grdEntry_KeyPress(int& KeyAscii);
    void grdEntry_RowColChange();
    void chkAge_Click();
    void cboAge_Click();
    void cmdViewPrevious_Click();
    void cmdHidePrevious_Click();
    void cmdClosePrevious_Click();

    // Steps that no control of this window reaches, kept callable.
    void Next_Result_Row(int16_t& KeyAscii);
    void Fill_Instrument_Values();
    void Load_Reagent_Normal_Values(const QString& examCode, int row);

    // The window's design table.
    static ui::Design design();

private:
    grdEntry& grid();

    // Loading and filling.
    void Setup_Result_Grid();
    void Load_Result_Grid();
    void Load_Methods();
    void Query_Reagent_NValues();
    void Get_Use_Conventional(bool& useConventional);
    void applyEditLock();
    void fillHeader();
    enum class RowSource { Saved, Defaults, Instrument };
    void fillRows(ado::Recordset& rs, RowSource source);

    // Entry.
    void Insert_Interpretation();
    void Search_Normal_Values(QString& searchText, QString& examCode, QString& requestNum);
    void Load_Age_Groups();
    void Show_Age_Range(const QString& examCode, int row);
    void convertInto(int32_t row, int32_t target, int32_t source, const QString& direction);

    // Previous results.
    void Load_Chargeslip_Exams();
    void Fill_Previous_Results(const QString& code, const QString& kind, int count);

    // The reagent items by examination when the window holds one row, else by charge slip.
    ItemsQuery itemsQuery() const override;

    QList<com::Variant> rowStatement(int32_t row) const;
    // Whether any data row of the grid names an examination.
    bool hasExaminationRows();

    int ExamRowCount_ = 0;
    QString PickedInstrumentID_, PickedInstrumentName_, PickedReagentCode_;
    bool PreviousExamsLoaded_ = false;
    std::vector<QList<com::Variant>> RowStatements_;
    bool committed_ = false;  // the last save of this press committed
    bool olderSave_ = false;  // Save_Entries is running
    core::WindowProfile olderProfile_;
};

}  // namespace numeric
