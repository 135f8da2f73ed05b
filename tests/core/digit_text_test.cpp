// The digit texts of check-box groups, joined and run together, read back whatever they hold.
#include <gtest/gtest.h>

#include "core/DigitText.h"

namespace {

struct SplitRow {
    const char* text;
    int count;
    char16_t separator;
    QList<int> values;
};

TEST(DigitText, TextsReadBackAsBoxStates) {
    const SplitRow rows[] = {
        {"1|0|2", 3, u'|', {1, 0, 2}},
        {"1|0", 4, u'|', {1, 0, 0, 0}},             // a short text: the boxes past its end clear
        {"1|x|3|12|1a", 5, u'|', {1, 0, 0, 0, 1}},  // no digit, no state, a leading number
        {"", 2, u'|', {0, 0}},
        {"0101", 4, 0, {0, 1, 0, 1}},
        {"01", 3, 0, {0, 1, 0}},
        {"1a9", 3, 0, {1, 0, 0}},  // a letter and a digit above 2 show the box clear
    };
    for (const SplitRow& r : rows)
        EXPECT_EQ(core::splitDigits(r.text, r.count, QChar(r.separator)), r.values) << r.text;
}

TEST(DigitText, ValuesJoinWithOrWithoutSeparator) {
    EXPECT_EQ(core::joinDigits({1, 0, 2}, u'|'), "1|0|2");
    EXPECT_EQ(core::joinDigits({1, 0, 2}), "102");
    EXPECT_EQ(core::joinDigits({}, u'|'), "");
}

}  // namespace
