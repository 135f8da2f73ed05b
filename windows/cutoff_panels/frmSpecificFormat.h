#pragma once
// The result window of a specific-format examination: its items, one per row, on two exam-entry
// grids, each on its own tab ("Result Column 1" and "Result Column 2"); the result typed against
// each item is saved as one row statement, counted over both grids, in one transaction with the
// logbook row and the verification. Save, Verify and Print save, sign off and (Print) print the
// pre-formatted report.
//
// Where it differs from the window it replaces, deliberately:
//   - a blank line among the items is skipped without removing a row, so no item is lost past
//     the grid's last row;
//   - a grid without any item row refuses to save and says so;
//   - a saved header fills the header fields and the remarks, so a second save keeps what the
//     first one wrote instead of the design-time values.
#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "core/SavingWindow.h"
#include "platform/com/Variant.h"

namespace suite {
class ExamEntry;
}

namespace cutoff_panels {

// The values of one text-result row call to Lab_PellocDLL_SaveIndividualResultEntries, in its
// 26 places: the request (1), the result (6), the remarks, the sample number and the received and
// LRA dates (14 to 17), the item, the position and the examination (18 to 20), the four places
// after them as the window gives them, the method and the release (25, 26). Places 2 to 5 and 7
// to 13 are empty; a numeric row fills 2 to 5 itself.
struct ResultRowValues {
    QString request, result, remarks, accession, submitted, lra, item, position, examCode;
    std::array<com::Variant, 4> extra;
    QString method, finished;
};
QList<com::Variant> resultRowCall(const ResultRowValues& row);
// The procedure the row calls go to.
extern const QString resultRowProcedure;

class frmSpecificFormat : public core::SavingWindow {
    Q_OBJECT
public:
    explicit frmSpecificFormat(core::Session& session);

    void Form_Load() override;
    void Fill_Results() override;
    void Setup_Exam();

    bool save() override;
    bool Build_Save_Commands();
    bool Execute_Save_Commands(core::Save& save);
    void sendOwnStatements(core::Save& save) override;
    void Print_Result() override;

    // The number of item rows of both grids together, minus 1.
    int16_t LastRow = -1;

    // One prepared row call: the procedure and its values, in order.
    struct RowStatement {
        QString procedure;
        QList<com::Variant> values;
    };
    const std::vector<RowStatement>& rowStatements() const { return RowStatements; }

    // The items of a grid's first item cell: one per line ended by a carriage return and line
    // feed (the last one may end without it), blank lines left out.
    static QStringList specificItems(const QString& cell);

    static ui::Design design();

private:
    suite::ExamEntry& grid(int index);
    void Setup_Specific_Rows();

    std::vector<RowStatement> RowStatements;
    // The item rows of each grid, from row 1 on.
    std::array<int, 2> ItemRows{};
};

}  // namespace cutoff_panels
