/*
 * Checks that dates convert to text, ISO form and ticks and back, that adding hours follows the
 * calendar, and that impossible dates are refused.
 */
#include "engine/services/DateTime.h"

#include <gtest/gtest.h>

using namespace Eng;

TEST(DateTime, CalendarPartsTextAndIsoRoundTrip) {
    struct Case {
        DateTime date;
        const char* text;
        const char* iso;
    };
    // The last row adds half a second: the ISO form keeps it as seven digits, while the plain text
    // drops it and does not round up into the new year.
    const Case cases[] = {
        {DateTime::MinValue(), "01/01/0001 00:00:00", "0001-01-01T00:00:00.0000000"},
        {DateTime(2024, 2, 29, 13, 4, 5), "02/29/2024 13:04:05", "2024-02-29T13:04:05.0000000"},
        {DateTime(1999, 12, 31, 23, 59, 59).AddSeconds(0.5), "12/31/1999 23:59:59", "1999-12-31T23:59:59.5000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToString(), c.text);
        EXPECT_EQ(c.date.ToIsoString(), c.iso);
        EXPECT_EQ(DateTime::ParseIso(c.iso), c.date);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);  // the well-known Unix epoch tick count
}

TEST(DateTime, HoursCrossMonthsAndLeapDays) {
    const DateTime start(2024, 2, 28, 12);
    // 2024 is a leap year, so 24 hours lead to 29 February and 48 to 1 March.
    const DateTime later = start.AddHours(48);
    EXPECT_EQ(later, DateTime(2024, 3, 1, 12));
    EXPECT_EQ(later.Year(), 2024);
    EXPECT_EQ(later.Month(), 3);
    EXPECT_EQ(later.Day(), 1);
    EXPECT_LT(start, later);
}

TEST(DateTime, RejectsMalformedTextAndImpossibleDates) {
    for (const char* bad : {"", "2024-02-30T00:00:00.0000000", "2024-13-01T00:00:00.0000000",
                            "2024-01-01 00:00:00.0000000", "2024-01-01T00:00:00.000000x"})
        EXPECT_EQ(DateTime::ParseIso(bad), std::nullopt) << bad;
    // The constructor throws, whereas ParseIso reports the same kind of date by returning nothing.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}
