/*
 * Converts between calendar parts and one count of 100 ns ticks, `_ticks`, which is all a DateTime
 * stores. The constructor checks the parts and goes through DaysFromCivil; the date getters and
 * text functions come back through CivilFromDays. ParseIso restores what ToIsoString wrote, to the
 * tick. No time zone is kept, so adding hours ignores daylight-saving changes.
 */
#include "engine/services/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Eng {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil algorithms,
// shifted from the 1970 epoch).
constexpr std::int64_t kDaysFrom0001To1970 = 719162;

// Counts years from 1 March, which puts the leap day last, in eras of 400 years or 146097 days.
// For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is
// 719468, so the result is 719162, the constant above.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
    // era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0, 31,
    // 61, 92 and so on.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kDaysFrom0001To1970;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

// Undoes DaysFromCivil. Day 719162 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10,
// which is 1 January; the final (m <= 2) moves 1969 on to 1970.
Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days - kDaysFrom0001To1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so that the last day of a leap year does not
    // spill into the next one.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), m, d};
}

unsigned DaysInMonth(int year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth runs, because that function indexes its table with
    // month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month)) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    _ticks = days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(time.time_since_epoch());
    // Rounds down, also before 1970, so the sub-second rest is never negative: -0.25 s becomes
    // second -1 plus 7,500,000 ticks.
    const std::time_t seconds = static_cast<std::time_t>(floor<std::chrono::seconds>(sinceEpoch).count());
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t subTicks = (sinceEpoch - floor<std::chrono::seconds>(sinceEpoch)).count() / 100;
    // tm_sec can be 60 in a leap second, which the constructor would reject.
    DateTime date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59));
    return DateTime(date._ticks + subTicks);
}

int DateTime::Year() const { return CivilFromDays(_ticks / kTicksPerDay).year; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(_ticks / kTicksPerDay).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(_ticks / kTicksPerDay).day); }

DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick instead of cutting off, so a product that lands just under a
    // whole tick is not lowered by one.
    return DateTime(_ticks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)));
}

std::string DateTime::ToString() const {
    const Civil c = CivilFromDays(_ticks / kTicksPerDay);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(),
                  Second());
    return text;
}

std::string DateTime::ToIsoString() const {
    const Civil c = CivilFromDays(_ticks / kTicksPerDay);
    char text[40];
    // The fraction is padded to seven digits: 500,000 ticks, or 0.05 s, is written as .0500000.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, Hour(),
                  Minute(), Second(), static_cast<long long>(_ticks % kTicksPerSecond));
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // Exactly the shape ToIsoString writes: yyyy-MM-ddTHH:mm:ss.fffffff
    if (text.size() != 27 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.')
        return std::nullopt;
    // Digits are checked first because from_chars alone would accept a leading minus sign.
    auto number = [&](std::size_t at, std::size_t length, long long& out) {
        const char* first = text.data() + at;
        const char* last = first + length;
        for (const char* p = first; p != last; ++p)
            if (*p < '0' || *p > '9') return false;
        return std::from_chars(first, last, out).ptr == last;
    };
    long long y, mo, d, h, mi, s, f;
    if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) || !number(14, 2, mi) ||
        !number(17, 2, s) || !number(20, 7, f))
        return std::nullopt;
    try {
        DateTime date(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), static_cast<int>(h),
                      static_cast<int>(mi), static_cast<int>(s));
        // f is at most 9,999,999, less than one second, so it cannot carry into the seconds.
        return DateTime(date._ticks + f);
    } catch (const std::out_of_range&) {
        // Well-formed text can still name no real date, such as 30 February; the constructor's
        // exception becomes an empty result.
        return std::nullopt;
    }
}

}  // namespace Eng
