/*
 * Runs a table of texts through the parser and checks that each is either read in full or refused,
 * with no partial result for a text that is nearly right.
 */
#include "platform/ado/DateText.h"

#include <gtest/gtest.h>

// The stored date-time texts the server reads back, and the near misses it must refuse.
TEST(DateText, IsoTextsAreReadWholeOrNotAtAll) {
    struct Case {
        const char* text;
        bool read;
        vb::Date date;
    };
    // The time may be missing or stop at minutes, but not at hours. A fraction is accepted and
    // dropped: 15:20:07.125 reads as 15:20:07. February 29 passes in 2024 and fails in 2023, which
    // is no leap year.
    const Case cases[] = {
        {"2024-01-05 15:20:07", true, vb::Date::fromParts(2024, 1, 5, 15, 20, 7)},
        {"2024-01-05", true, vb::Date::fromParts(2024, 1, 5)},
        {"2024-01-05 15:20", true, vb::Date::fromParts(2024, 1, 5, 15, 20, 0)},
        {"2024-01-05T15:20:07.125", true, vb::Date::fromParts(2024, 1, 5, 15, 20, 7)},
        {"  2024-02-29 00:00:00 ", true, vb::Date::fromParts(2024, 2, 29)},
        {"2023-02-29 00:00:00", false, {}},
        {"2024-01-05 24:00:00", false, {}},
        {"2024-1-05", false, {}},
        {"2024-01-05 15", false, {}},
        {"2024-01-05 15:20:07.", false, {}},
        {"2024-01-05 15:20:07x", false, {}},
        {"2024-01-05x", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = ado::parseIsoText(QString::fromLatin1(c.text));
        // Fatal, because d is dereferenced next.
        ASSERT_EQ(d.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(d->serial(), c.date.serial());
        }
    }
}
