/*
 * Refuses ad settings that the ad rules could not work with: negative cooldowns, too short a
 * network period and preloaded kinds without unit identifiers.
 */
#include "services/publisher/ads_settings.h"

#include "engine/storage/json.h"

namespace sequora::publisher {
namespace {

const MediationSettings::UnitId& IdsOf(const MediationSettings& settings, AdType kind) {
    switch (kind) {
    case AdType::Interstitial: return settings.InterstitialId;
    case AdType::Rewarded: return settings.RewardedId;
    case AdType::Banner: return settings.BannerId;
    case AdType::AppOpen: return settings.AppOpenId;
    }
    // Reached only by a value that is none of the four kinds, such as a combination of flags.
    return settings.InterstitialId;
}

} // namespace

void AdsSettings::Check(const engine::JsonIn& in) const {
    in.Require(InterCooldown >= 0 && FirstInterFirstSessionCooldown >= 0 && InterCooldownAfterReward >= 0,
               "InterCooldown", "cooldowns must not be negative");
    in.Require(PingNetworkCooldown >= 1, "PingNetworkCooldown", "must be at least 1");
    // A unit without an identifier never loads, and holds up every kind that is preloaded after it.
    for (const AdType kind : Mediation.AutoLoad) {
        // Just the two Android identifiers are tested, and only for kinds in AutoLoad; an empty
        // list passes.
        const MediationSettings::UnitId& ids = IdsOf(Mediation, kind);
        in.Require(!ids.Android.empty() && !ids.AndroidAgeRestricted.empty(), "Mediation",
                   "every preloaded kind needs both its unit identifiers");
    }
}

} // namespace sequora::publisher
