#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Eng {

// A local calendar date and time with 100 ns resolution, counted from 0001-01-01 00:00:00.
// The tick scale matches what game code and save files expect of a "date-time".
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr DateTime() = default;
    // Months and days count from 1; out-of-range parts are a programming error.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return DateTime(std::int64_t{0}); }
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    // The wall-clock time of the given instant in the machine's time zone.
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    DateTime AddHours(double hours) const;
    DateTime AddSeconds(double seconds) const;

    // "MM/dd/yyyy HH:mm:ss", the culture-invariant default text.
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss.fffffff": exact, sortable, used in files.
    std::string ToIsoString() const;
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}
    std::int64_t _ticks = 0;
};

}  // namespace Eng
