/*
 * Converts between ticks and calendar dates through std::chrono, whose day zero is 1970-01-01, by
 * shifting a fixed number of days. Parse checks its result by writing it back with ToString, so
 * the two must change together.
 */
#include "engine/base/date_time.h"

#include <chrono>
#include <cstdio>

#include <fmt/core.h>

namespace nm {
namespace {

constexpr int64_t DaysBeforeUnixEpoch = 719'162;

std::chrono::year_month_day Calendar(const DateTime& time) {
    return std::chrono::sys_days{std::chrono::days{time.ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch}};
}

}  // namespace

// A day past the end of its month runs on into the next: 2027-02-31 becomes 2027-03-03. Parse
// relies on this to notice such dates.
DateTime DateTime::FromDate(int year, int month, int day, Kind kind) {
    const std::chrono::sys_days days = std::chrono::year{year} / month / day;
    return {(days.time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromDate(1970, 1, 1, Kind::Utc) + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // sscanf needs a closing zero, which a string_view does not promise.
    const std::string source{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Three fields make a date alone; the clock then stays at midnight.
    if (std::sscanf(source.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) < 3) {
        return std::nullopt;
    }
    const DateTime time = FromDate(year, month, day, text.ends_with('Z') ? Kind::Utc : Kind::Unspecified) +
                          TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
    // Writing it back exposes 31 February, 25 o'clock and trailing rubbish alike.
    const std::string written = time.ToString();
    // The second comparison lets "2027-01-05" through, which is written back as
    // "2027-01-05T00:00:00".
    if (year < 1 || (written != text && written != source + "T00:00:00")) return std::nullopt;
    return time;
}

int DateTime::year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

std::string DateTime::ToString() const {
    const TimeSpan clock = timeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", year(), month(), day(), clock.hours(), clock.minutes(),
                       clock.seconds(), kind == Kind::Utc ? "Z" : "");
}

}  // namespace nm
