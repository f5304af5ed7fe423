#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nm {

// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * TicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalMinutes() / 60; }
    constexpr double totalDays() const { return totalHours() / 24; }

    // The parts of "d.hh:mm:ss", each with the span's sign.
    constexpr int days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A clock reading, in ticks since 0001-01-01. Comparing and subtracting ignore the kind. Adding and subtracting a
// span stay within the calendar, from 0001-01-01 to the last tick of 9999-12-31, so that every reading has a year of
// four digits that Parse reads back, whatever the clock says.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime FromDate(int year, int month, int day, Kind kind = Kind::Unspecified);
    static DateTime FromUnixSeconds(double seconds);
    // "2027-01-05", "2027-01-05T10:00:00", or that with a closing Z for UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime date() const { return {ticks - ticks % TimeSpan::TicksPerDay, kind}; }
    TimeSpan timeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    int year() const;
    int month() const;
    int day() const;
    // In the form that Parse reads.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return {Within(ticks, span.ticks), kind}; }
    DateTime operator-(TimeSpan span) const { return {Within(ticks, -span.ticks), kind}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    static constexpr int64_t Within(int64_t ticks, int64_t span) {
        if (span > 0) return span > MaxTicks - ticks ? MaxTicks : ticks + span;
        return span < -ticks ? 0 : ticks + span;
    }
};

}  // namespace nm
