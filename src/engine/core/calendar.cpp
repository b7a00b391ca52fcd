/*
 * Keeps dates as seconds since the start of year 1, leaving the calendar arithmetic to chrono, and
 * reads either the device's clock or a replaced one. The replaced clock is a single stored origin
 * to which UtcNow adds the real time, and Now then returns the same reading without a zone.
 */
#include "engine/core/calendar.h"

#include "engine/core/time.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDay = 719162;

/// The replaced calendar's reading at real time zero.
std::optional<DateTime> replacedOrigin;

std::int64_t RealSeconds() { return static_cast<std::int64_t>(Time::PreciseRealNow()); }

chrono::year_month_day DayOf(const DateTime::Parts& parts) {
    return chrono::year(parts.Year) / parts.Month / parts.Day;
}

} // namespace

// Nothing is checked here: an hour of 25 carries into the next day.
DateTime DateTime::From(Parts parts) {
    const std::int64_t days = chrono::sys_days(DayOf(parts)).time_since_epoch().count();
    return FromUnix(days * SecondsPerDay + parts.Hour * 3600 + parts.Minute * 60 + parts.Second);
}

DateTime DateTime::FromUnix(std::int64_t seconds) { return {seconds + UnixEpochDay * SecondsPerDay}; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Parts parts{};
    const int count = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &parts.Year, &parts.Month,
                                  &parts.Day, &parts.Hour, &parts.Minute, &parts.Second);
    // A date alone fills three fields and a full time six; ok() refuses days such as 30 February.
    if ((count != 3 && count != 6) || parts.Year < 1 || !DayOf(parts).ok()) return std::nullopt;
    const DateTime time = From(parts);
    // Writing it out again rejects an hour of 25 and trailing text alike.
    return time.ToString().starts_with(text) ? std::optional(time) : std::nullopt;
}

// Expects Seconds of 0 or more, as division truncates towards zero. 90061 is one day and 3661
// seconds, so 0001-01-02T01:01:01.
DateTime::Parts DateTime::Split() const {
    const chrono::year_month_day date{chrono::sys_days(chrono::days(Seconds / SecondsPerDay - UnixEpochDay))};
    const int time = static_cast<int>(Seconds % SecondsPerDay);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time / 3600,
            time / 60 % 60,
            time % 60};
}

std::int64_t DateTime::ToUnix() const { return *this - FromUnix(0); }

std::string DateTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = Split();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime Calendar::UtcNow() {
    return replacedOrigin ? replacedOrigin->AddSeconds(RealSeconds()) : DateTime::FromUnix(std::time(nullptr));
}

DateTime Calendar::Now() {
    if (replacedOrigin) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset makes the split parts read as local time: at 3600, 12:00 UTC
    // becomes 13:00.
    return DateTime::FromUnix(now + local.tm_gmtoff);
}

void Calendar::Replace(std::optional<DateTime> now) {
    // Replacing with 12:00:00 at real second 40 stores 11:59:20, so at second 100 the clock reads
    // 12:01:00.
    replacedOrigin = now ? std::optional(now->AddSeconds(-RealSeconds())) : std::nullopt;
}

} // namespace engine
