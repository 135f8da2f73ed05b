#pragma once
// The result window of an examination entered as a panel of rows on the exam-entry grid (text
// panels "2", "3", "6", the numeric panel "9", the "P" panels and "H" with "W"). Each row is
// saved as one call of Lab_PellocDLL_SaveIndividualResultEntries, in one transaction with the
// logbook row and the verification of each row's request; text rows also rewrite the request's
// result summary. A request whose results came from the haematology analyser opens read-only
// and only prints.
//
// Where it differs from the window it replaces, deliberately:
//   - the result summary is rewritten inside the save's transaction, so a failed save keeps the
//     old one;
//   - rows of type "6" and "H" are saved with the text-result form (they had no statement);
//   - a numeric result that is not a plain number ("<0.5") keeps its typed text as the result
//     text beside the number 0, and reopens showing it;
//   - the key filter follows the row type, so the text panels of FormType "P" take letters;
//   - an in-range numeric result turns its row white again;
//   - a grid without rows refuses to save and says so;
//   - a saved header fills the header fields and the remarks, so a second save keeps them.
#include <QList>
#include <QString>
#include <vector>

#include "core/SavingWindow.h"
#include "platform/com/Variant.h"

namespace suite {
class ExamEntry;
}

namespace cutoff_panels {

class frmNVExams : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmNVExams(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Setup_Exam();

    bool save() override;
    bool Build_Save_Commands();
    bool Execute_Save_Commands();
    void sendOwnStatements(core::Save& save) override;
    void Print_Result() override { Print_Report(); }
    void Print_Report();

    // The grid's events.
    void ExamEntry_KeyPress(int& KeyAscii);
    void ExamEntry_KeyDown(int& KeyCode, int Shift);
    void ExamEntry_AfterEdit();
    void Insert_Interpretation();
    // The mark of a result against its limits ("LOW", "HIGH" or empty); colours the current row.
    QString Flag_Abnormal(const QString& result, const QString& low, const QString& high);

    void cboAge_Click();

    // A text that is a number with at most one full stop; a text that is not a number becomes "0".
    static bool Is_Valid_Number(QString& text);
    // a / b; a division by zero or an overflow raises.
    static double Divide(double a, double b);
    // The panel is one of the text formats "2" and "3".
    bool Is_Text_Format() const;

    // The index of the last exam row (grid rows 1 to LastRow + 1), fixed at load.
    int16_t LastRow = -1;
    // The row format code: ValueType for FormType "P", FormType otherwise.
    QString RowType;

    // One prepared call: the procedure and its values, in order.
    struct PreparedCall {
        QString procedure;
        QList<com::Variant> values;
    };
    // What a row's statement was built from.
    struct PanelRow {
        QString examCode;
        QString requestNum;
        double resultValue = 0;
        double lowLimit = 0;
        double highLimit = 0;
        QString unit;
        QString remarks;
        QString resultText;
    };
    const std::vector<PreparedCall>& rowStatements() const { return RowStatements; }
    const std::vector<PreparedCall>& summaryCalls() const { return SummaryCalls; }

    static ui::Design design();

private:
    suite::ExamEntry& grid();
    void readOnlyForInstrument();
    PreparedCall textStatement(const PanelRow& row, const QString& position) const;
    PreparedCall numericStatement(const PanelRow& row) const;
    void addSummary(const PanelRow& row);
    void runRows(core::Save& save);

    void Show_Final_Check();
    void Setup_Age_Normal_Values();
    void Show_Age_Range(const QString& examCode, int32_t row);
    void Setup_Specific_Rows();
    void Setup_Conversion_Columns();
    void Setup_Normal_Value_Columns();

    std::vector<PreparedCall> RowStatements;
    std::vector<PanelRow> PanelRows;
    // The result summary's delete and its rows, run at the start of the save's transaction.
    std::vector<PreparedCall> SummaryCalls;
    bool headerSaved_ = false;  // the request has a saved header (read at load)
};

}  // namespace cutoff_panels
