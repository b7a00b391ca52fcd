#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A date and time to the second, with no zone. The default is the first moment of year 1, meaning "never".
struct DateTime {
    static constexpr std::int64_t SecondsPerDay = 86400;

    /// Since 0001-01-01T00:00:00.
    std::int64_t Seconds = 0;

    struct Parts {
        int Year, Month, Day, Hour, Minute, Second;
    };

    static DateTime From(Parts parts);
    static DateTime FromUnix(std::int64_t seconds);
    /// Reads "2027-01-15T12:00:00" or "2027-01-15".
    static std::optional<DateTime> Parse(std::string_view text);

    Parts Split() const;
    std::int64_t ToUnix() const;
    /// "2027-01-15T12:00:00"
    std::string ToString() const;
    /// Midnight of the same day.
    DateTime Date() const { return {Seconds - Seconds % SecondsPerDay}; }
    DateTime AddSeconds(std::int64_t seconds) const { return {Seconds + seconds}; }
    DateTime AddDays(std::int64_t days) const { return AddSeconds(days * SecondsPerDay); }

    /// The difference in seconds.
    std::int64_t operator-(DateTime earlier) const { return Seconds - earlier.Seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// The device's wall clock.
class Calendar {
public:
    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    /// From now on the calendar reads `now` (in zone UTC) plus the real time of the frames run since.
    /// With no value it follows the device again.
    static void Replace(std::optional<DateTime> now);
};

} // namespace engine
