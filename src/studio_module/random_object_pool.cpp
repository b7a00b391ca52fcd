/*
 * Number formatting for the pool's test report.
 */
#include "studio_module/random_object_pool.h"

#include <fmt/core.h>

namespace sequora::studio::detail {

std::string GroupedDigits(long long value) {
    if (value == 0) return {};
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so earlier commas do not shift later positions: 1234567 is split at 4,
    // then at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return (value < 0 ? "-" : "") + digits;
}

std::string TwoDecimals(double value) { return fmt::format("{:.2f}", value); }

} // namespace sequora::studio::detail
