// Check-box groups stored as digit strings: the code of every state of a group, what a stored
// text (short, long, with letters) checks, and a window's group saved and filled through a field.
#include <gtest/gtest.h>

#include "core/CheckGroupCode.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Form.h"

namespace data {
namespace {

struct CodeRow {
    const char* name;
    std::vector<bool> boxes;
    const char* code;
};

void PrintTo(const CodeRow& row, std::ostream* os) { *os << row.name; }

class CheckGroupCodes : public ::testing::TestWithParam<CodeRow> {};

// Each state gives its code, and the code gives the state back.
TEST_P(CheckGroupCodes, StateAndCodeGiveEachOther) {
    const CodeRow& row = GetParam();
    EXPECT_EQ(core::checkGroupCode(row.boxes), row.code);
    EXPECT_EQ(core::checkGroupBoxes(row.code, static_cast<int>(row.boxes.size())), row.boxes);
}

INSTANTIATE_TEST_SUITE_P(Groups, CheckGroupCodes,
                         ::testing::Values(CodeRow{"AllClear", {false, false, false}, ""},
                                           CodeRow{"FirstOnly", {true, false, false}, "0"},
                                           CodeRow{"SecondOnly", {false, true}, "1"},
                                           CodeRow{"FirstAndThird", {true, false, true}, "02"},
                                           CodeRow{"Every", {true, true, true}, "012"},
                                           CodeRow{"EveryOfTwo", {true, true}, "01"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StoredRow {
    const char* name;
    const char* stored;
    std::vector<bool> boxes;  // of a group of three
};

void PrintTo(const StoredRow& row, std::ostream* os) { *os << row.name; }

class StoredCodes : public ::testing::TestWithParam<StoredRow> {};

// A stored text checks the boxes of the digits it holds and nothing else.
TEST_P(StoredCodes, CheckTheBoxesOfTheirDigits) {
    const StoredRow& row = GetParam();
    EXPECT_EQ(core::checkGroupBoxes(row.stored, 3), row.boxes);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredCodes,
                         ::testing::Values(StoredRow{"Empty", "", {false, false, false}},
                                           StoredRow{"OutOfOrder", "20", {true, false, true}},
                                           StoredRow{"Repeated", "11", {false, true, false}},
                                           StoredRow{"BeyondTheGroup", "39", {false, false, false}},
                                           StoredRow{"WithLetters", "0x2", {true, false, true}},
                                           StoredRow{"Blanks", " 1 ", {false, true, false}},
                                           StoredRow{"OnlyLetters", "yes", {false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ValueRow {
    const char* name;
    core::CodeReading reading;
    const char* stored;
    std::vector<int> checked;  // of a group of eleven
};

void PrintTo(const ValueRow& row, std::ostream* os) { *os << row.name; }

class ValueCodes : public ::testing::TestWithParam<ValueRow> {};

// Read as numbers, a character that is no digit stands for box 0; with the last box's "10" at the
// end, a code holding "10" checks box 10 and the characters before it are read one by one.
TEST_P(ValueCodes, CheckTheBoxesOfTheirValues) {
    const ValueRow& row = GetParam();
    std::vector<bool> expected(11, false);
    for (int i : row.checked) expected[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(core::checkGroupBoxes(row.stored, 11, row.reading), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueCodes,
    ::testing::Values(ValueRow{"FirstAndSeventh", core::CodeReading::Values, "06", {0, 6}},
                      ValueRow{"LetterIsBoxZero", core::CodeReading::Values, "x3", {0, 3}},
                      ValueRow{"OthersAtTheEnd", core::CodeReading::ValuesTenLast, "0210", {0, 2, 10}},
                      ValueRow{"ThroatSwabAndOthers", core::CodeReading::ValuesTenLast, "110", {1, 10}},
                      ValueRow{"OthersOnly", core::CodeReading::ValuesTenLast, " 10 ", {10}},
                      ValueRow{"WithoutOthers", core::CodeReading::ValuesTenLast, "019", {0, 1, 9}},
                      ValueRow{"Nothing", core::CodeReading::ValuesTenLast, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The eleven boxes' code writes the last box's index as "10", at the end.
TEST(CheckGroupCodes, ElevenBoxesEndWithTen) {
    std::vector<bool> boxes(11, false);
    boxes[0] = boxes[2] = boxes[10] = true;
    EXPECT_EQ(core::checkGroupCode(boxes), "0210");
}

class GroupWindow : public ui::Form {
public:
    GroupWindow()
        : Form("frmGroup", {.caption = "Group", .width = 3000, .height = 1500},
               {{"chkMGIT", 0, ui::CheckBox, {.caption = "A", .left = 120, .top = 120, .width = 2000}},
                {"chkMGIT", 1, ui::CheckBox, {.caption = "B", .left = 120, .top = 480, .width = 2000}},
                {"chkMGIT", 2, ui::CheckBox, {.caption = "C", .left = 120, .top = 840, .width = 2000}}}) {}
};

// A window's group as a field: filling it from "02" checks the first and third boxes and clears
// the second; its value is the code again; a NULL clears every box.
TEST(CheckGroupField, FillsAndReadsAWindowsGroup) {
    GroupWindow w;
    w.Load();
    w.control<controls::CheckBox>("chkMGIT(1)").setValue(ui::vbChecked);
    const core::FieldAccess field = core::checkGroupField("chkMGIT", 3);
    field.write(w, com::Variant(QString("02")));
    EXPECT_EQ(w.control<controls::CheckBox>("chkMGIT(0)").Value(), ui::vbChecked);
    EXPECT_EQ(w.control<controls::CheckBox>("chkMGIT(1)").Value(), ui::vbUnchecked);
    EXPECT_EQ(w.control<controls::CheckBox>("chkMGIT(2)").Value(), ui::vbChecked);
    EXPECT_EQ(field.read(w).toText(), "02");
    field.write(w, com::Variant(com::Null));
    EXPECT_EQ(field.read(w).toText(), "");
}

}  // namespace
}  // namespace data
