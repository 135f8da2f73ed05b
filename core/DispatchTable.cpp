/*
 * Maps a request's two format codes to the name of the result window, by a first-match search
 * through a fixed table built once on first use.
 */
#include "core/DispatchTable.h"

namespace core {

const std::vector<DispatchRow>& dispatchTable() {
    // Order matters where a form type has both a specific and an open row: "J" with "1" must meet
    // frmMicrobiology before the open "J" row, which sends other value types to frmCS.
    static const std::vector<DispatchRow> rows = {
        {{"H"}, {"0", "1", "A"}, "frmAPTT"},
        {{"H"}, {"B"}, "frmStone"},
        {{"H"}, {"U"}, "frmUrinalysis"},
        {{"H"}, {"H"}, "frmHistopath"},
        {{"H"}, {"P"}, "frmBethesda"},
        {{"H"}, {"W"}, "frmNVExams"},
        {{"H"}, {"R"}, "frmABG"},
        {{"H"}, {"S"}, "frmStool"},
        {{"H"}, {"L"}, "frmBodyFluid"},
        {{"H"}, {"T"}, "frmTyphidot", true},
        {{"H"}, {"E", "O"}, "frmFecalysis"},
        {{"H"}, {"F"}, "frmSemenAnalysis"},
        {{"H"}, {"K"}, "frmGramStain"},
        {{"H"}, {"X"}, "frmNormalRange"},
        {{"H"}, {"Y"}, "frmANAPanel"},
        {{"H"}, {"4"}, "frmAfb"},
        {{"H"}, {"8"}, "frmAPAS"},
        {{"P"}, {"5", "D", "I", "V"}, "frmWithCutOff"},
        {{"P"}, {"2", "3", "6"}, "frmNVExams"},
        {{"P"}, {"1", "7", "8", "B"}, "frmWithNormalValues"},
        {{"D", "5", "W", "I"}, {}, "frmWithCutOff"},
        {{"J"}, {"1"}, "frmMicrobiology"},
        {{"J"}, {}, "frmCS"},
        {{"2", "3", "6", "9"}, {}, "frmNVExams"},
        {{"4"}, {}, "frmSpecificFormat"},
        {{"1", "7", "8", "B"}, {}, "frmWithNormalValues"},
        {{"X"}, {"1", "2"}, "frmCrossmatching"},
        {{"Q"}, {}, "frmTB"},
        {{"Z"}, {}, "frmMyFormat"},
    };
    return rows;
}

// A form type without an open row can still end with no window: "P" with "4" passes the three "P"
// rows and gives none. The caller gets a copy of the row.
std::optional<DispatchRow> chooseWindow(const QString& formType, const QString& valueType) {
    for (const DispatchRow& row : dispatchTable()) {
        if (!row.formTypes.contains(formType, Qt::CaseSensitive)) continue;
        if (row.valueTypes.isEmpty() || row.valueTypes.contains(valueType, Qt::CaseSensitive)) return row;
    }
    return std::nullopt;
}

}  // namespace core
