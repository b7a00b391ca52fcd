/*
 * Builds the record of one paid impression, normalizing its amount on construction and wording it
 * for the log.
 */
#include "services/publisher/ad_revenue_data.h"

#include "engine/core/format.h"

#include <cmath>
#include <cstdlib>

namespace sequora::publisher {
namespace {

// Rounds by printing the number and reading it back: with 15 digits, 0.1 + 0.2 comes out as 0.3.
double ToSignificantDigits(double value, int digits) {
    return value == 0 ? 0 : std::strtod(fmt::format("{:.{}g}", value, digits).c_str(), nullptr);
}

} // namespace

AdRevenueData::AdRevenueData(double adRevenue, std::string currency)
    : AdRevenue(ToSignificantDigits(GetFiniteDoubleOrDefault(adRevenue, 0), 15)), Currency(std::move(currency)) {}

double AdRevenueData::GetFiniteDoubleOrDefault(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

std::string AdRevenueData::ToString() const {
    return fmt::format("{} {} revenue from {}", AdRevenue, Currency, Placement);
}

} // namespace sequora::publisher
