/*
 * Checks how a pair of codes, FormType and ValueType, is mapped to the name of a result window. A
 * fixed list of pairs with their expected windows is run through chooseWindow, including pairs
 * that must give no window. A second test walks the rows of the table itself and checks which of
 * them reuse a shared window.
 */
#include <gtest/gtest.h>

#include "core/DispatchTable.h"

namespace {

struct Case {
    const char* formType;
    const char* valueType;
    const char* window;  // nullptr: not formatted
};

// Some form types take any ValueType, hence samples such as "D" with an empty code or "5" with
// "x". "J" is split: "1" goes to frmMicrobiology and the other values tried go to frmCS. The same
// ValueType can lead elsewhere under another form type: "B" is frmStone under "H" but
// frmWithNormalValues under "P".
const Case kCases[] = {
    {"H", "0", "frmAPTT"},
    {"H", "1", "frmAPTT"},
    {"H", "A", "frmAPTT"},
    {"H", "B", "frmStone"},
    {"H", "U", "frmUrinalysis"},
    {"H", "H", "frmHistopath"},
    {"H", "P", "frmBethesda"},
    {"H", "W", "frmNVExams"},
    {"H", "R", "frmABG"},
    {"H", "S", "frmStool"},
    {"H", "L", "frmBodyFluid"},
    {"H", "T", "frmTyphidot"},
    {"H", "E", "frmFecalysis"},
    {"H", "O", "frmFecalysis"},
    {"H", "F", "frmSemenAnalysis"},
    {"H", "K", "frmGramStain"},
    {"H", "X", "frmNormalRange"},
    {"H", "Y", "frmANAPanel"},
    {"H", "4", "frmAfb"},
    {"H", "8", "frmAPAS"},
    {"P", "5", "frmWithCutOff"},
    {"P", "D", "frmWithCutOff"},
    {"P", "I", "frmWithCutOff"},
    {"P", "V", "frmWithCutOff"},
    {"P", "2", "frmNVExams"},
    {"P", "3", "frmNVExams"},
    {"P", "6", "frmNVExams"},
    {"P", "1", "frmWithNormalValues"},
    {"P", "7", "frmWithNormalValues"},
    {"P", "8", "frmWithNormalValues"},
    {"P", "B", "frmWithNormalValues"},
    {"D", "", "frmWithCutOff"},
    {"5", "x", "frmWithCutOff"},
    {"W", "1", "frmWithCutOff"},
    {"I", "Z", "frmWithCutOff"},
    {"J", "1", "frmMicrobiology"},
    {"J", "2", "frmCS"},
    {"J", "j", "frmCS"},
    {"J", "", "frmCS"},
    {"2", "", "frmNVExams"},
    {"3", "1", "frmNVExams"},
    {"6", "6", "frmNVExams"},
    {"9", "A", "frmNVExams"},
    {"4", "", "frmSpecificFormat"},
    {"1", "", "frmWithNormalValues"},
    {"7", "1", "frmWithNormalValues"},
    {"8", "8", "frmWithNormalValues"},
    {"B", "B", "frmWithNormalValues"},
    {"X", "1", "frmCrossmatching"},
    {"X", "2", "frmCrossmatching"},
    {"Q", "", "frmTB"},
    {"Z", "9", "frmMyFormat"},
    // Not formatted: unlisted pairs, lower case, empty and longer codes.
    {"P", "9", nullptr},
    {"X", "3", nullptr},
    {"X", "", nullptr},
    {"h", "U", nullptr},
    {"", "U", nullptr},
    {"", "", nullptr},
    {"H", "u", nullptr},
    {"H", "", nullptr},
    {"H", "UU", nullptr},
    {"HH", "U", nullptr},
    {"j", "1", nullptr},
    {"K", "1", nullptr},
};

TEST(DispatchTable, ChoosesWindowByBothCodesExactly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.formType) + "/" + c.valueType);
        const auto row = core::chooseWindow(c.formType, c.valueType);
        if (c.window == nullptr) {
            EXPECT_FALSE(row.has_value());
        } else {
            // Stops this test before an empty result is dereferenced below.
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(row->window, c.window);
        }
    }
}

TEST(DispatchTable, OnlyTyphidotUsesItsSharedInstance) {
    // Comparing the two conditions tests both directions: the frmTyphidot row must be shared, and
    // a row for another window must not be.
    for (const auto& row : core::dispatchTable())
        EXPECT_EQ(row.sharedInstance, row.window == "frmTyphidot") << row.window.toStdString();
}

}  // namespace
