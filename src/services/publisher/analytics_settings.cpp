/*
 * Keeps a set of analytics services in JSON as the word "All" or as a list of names, folded into
 * bit flags on reading.
 */
#include "services/publisher/analytics_settings.h"

#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace sequora::publisher {

void ProviderMask::ReadFrom(const engine::JsonIn& in) {
    if (in.Raw().is_string() && in.Raw().get<std::string>() == "All") {
        Bits = AnalyticsProviderTypes::All;
        return;
    }
    std::vector<AnalyticsProviderType> names;
    if (!in.Read(names)) return;
    // Cleared only after a successful read: an unreadable value leaves the earlier set standing,
    // while an empty list gives the empty set.
    Bits = AnalyticsProviderType::None;
    for (const AnalyticsProviderType name : names) Bits = Bits | name;
}

void ProviderMask::WriteTo(engine::JsonOut out) const {
    // All also holds bits that have no name, so as a list it would read back as 31, not as All.
    if (Bits == AnalyticsProviderTypes::All) return out.Write(std::string("All"));
    std::vector<AnalyticsProviderType> names;
    for (const AnalyticsProviderType type :
         {AnalyticsProviderType::AppMetrica, AnalyticsProviderType::Facebook, AnalyticsProviderType::Firebase,
          AnalyticsProviderType::Tenjin, AnalyticsProviderType::ByteBrew})
        if (Contains(Bits, type)) names.push_back(type);
    out.Write(names);
}

} // namespace sequora::publisher
