#pragma once

#include "engine/core/fields.h"
#include "services/publisher/ads_settings.h"
#include "services/publisher/analytics_settings.h"

#include <string>

namespace sequora::publisher {

/// settings/services/publisher.json: everything that the services read at start-up: the ads, the
/// analytics and the connectivity check.
struct Settings {
    static constexpr std::string_view AssetName = "services/publisher";

    AdsSettings Ads;
    AnalyticsSettings Analytics;
    /// Answers a HEAD request with 204. Empty: no check is sent, and the game counts itself online.
    std::string ConnectivityAddress;
    ENGINE_FIELDS(Ads, Analytics, ConnectivityAddress)
};

} // namespace sequora::publisher
