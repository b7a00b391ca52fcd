#pragma once

#include "services/publisher/ad_type.h"

#include <map>
#include <string>

namespace sequora::publisher {

/// One paid ad impression.
struct AdRevenueData {
    /// Kept to 15 significant digits, as a decimal amount would be.
    double AdRevenue = 0;
    std::string Currency;
    publisher::AdType AdType = AdType::Interstitial;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdPlacementId;
    /// Without the application's version.
    std::string Placement;
    std::string Precision;
    std::string RevenuePrecision;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string AdUnitIdentifier;
    std::map<std::string, std::string> Payload;

    AdRevenueData() = default;
    /// A revenue that is not finite counts as 0.
    AdRevenueData(double adRevenue, std::string currency);

    static double GetFiniteDoubleOrDefault(double value, double fallback);
    /// "0.0125 USD revenue from OnExitShop"
    std::string ToString() const;
};

} // namespace sequora::publisher
