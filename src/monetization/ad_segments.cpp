/*
 * Sorts players into ad segments from their saved statistics. When a save loads,
 * SegmentationHandler reduces it to four numbers, AdBehaviourList finds the first segment whose
 * four comparisons all hold, and the segment's interstitial config is announced as an event. The
 * settings are checked for the shape that these lookups rely on.
 */
#include "monetization/ad_segments.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"

#include <algorithm>

namespace sequora {
namespace {

constexpr int SecondsInHour = 3600;

} // namespace

int InterstitialCooldownPerPlaytimeSO::GetCooldown(int playtime) const {
    const std::size_t steps = std::min(Playtime.size(), Cooldown.size());
    // Searches from the last step back. With Playtime 600, 3600 and Cooldown 120, 180, a playtime
    // of 4000 gives 180, 601 gives 120, and exactly 600 still gives the default. The index is
    // tested before it is decremented, so the unsigned value never wraps inside the loop.
    for (std::size_t index = steps; index-- > 0;)
        if (Playtime[index] < playtime) return Cooldown[index];
    return DefaultCooldown;
}

void InterstitialCooldownPerPlaytimeSO::Check(const engine::JsonIn& in) const {
    in.Require(Playtime.size() == Cooldown.size(), "Cooldown", "needs one entry for each step of Playtime");
    // Equal neighbours pass this check; GetCooldown then uses the later of them.
    in.Require(std::ranges::is_sorted(Playtime), "Playtime", "must rise");
}

bool AdBehaviourParameter::IsComparsionSuccessful(int value) const {
    switch (Comparsion) {
    case ComparsionTypes::Less: return value < Value;
    case ComparsionTypes::LessOrEqual: return value <= Value;
    case ComparsionTypes::Equal: return value == Value;
    case ComparsionTypes::GreaterOrEqual: return value >= Value;
    case ComparsionTypes::Greater: return value > Value;
    }
    // Reached only if Comparsion holds a value outside the enum; the measure then counts as not
    // met.
    return false;
}

AdBehaviourData AdBehaviourData::From(const SaveData& data) {
    const AnalyticsData& analytics = data.Analytics;
    const int hours = analytics.Playtime / SecondsInHour;
    // Below two hours the count is taken over one.
    const int divisor = hours < 2 ? 1 : hours;
    // Rewarded is a whole number, rounded down. Five rewarded ads give 5 at 7199 seconds, which is
    // one whole hour, and 2 at 7200, which is two.
    return {.Playtime = analytics.Playtime,
            .Session = analytics.SessionCount,
            .Rewarded = analytics.RewardedCount() / divisor,
            .IAP = analytics.PurchasesCount()};
}

bool AdBehaviour::IsEqual(const AdBehaviourData& data) const {
    // A parameter left at its defaults, GreaterOrEqual 0, holds for any count from 0 up and so
    // doesn't narrow the segment.
    return Playtime.IsComparsionSuccessful(data.Playtime) && Sessions.IsComparsionSuccessful(data.Session) &&
           RVPerHour.IsComparsionSuccessful(data.Rewarded) && IAP.IsComparsionSuccessful(data.IAP);
}

const AdBehaviourList& AdBehaviourList::Load() {
    return engine::LoadSettings<AdBehaviourList>("monetization/ad_segments");
}

void AdBehaviourList::Check(const engine::JsonIn& in) const {
    in.Require(!Behaviours.empty(), "Behaviours", "needs at least the fallback, entry 0");
    CooldownPerPlaytime.Check(in);
}

const AdBehaviourSettings& AdBehaviourList::GetBehaviour(const AdBehaviourData& data) const {
    // Entry 0 is skipped because it is the fallback, and the min keeps the start within an empty
    // list. Where segments overlap, the earlier entry wins, so their order in the settings
    // matters. The fallback needs a non-empty list, which Check requires.
    const auto found =
        std::ranges::find_if(Behaviours.begin() + std::min<std::ptrdiff_t>(1, std::ssize(Behaviours)), Behaviours.end(),
                             [&](const AdBehaviourSettings& entry) { return entry.Behaviour.IsEqual(data); });
    return found == Behaviours.end() ? Behaviours.front() : *found;
}

SegmentationHandler& SegmentationHandler::Build(engine::Object& object) {
    SegmentationHandler& handler = object.Add<SegmentationHandler>();
    handler._behaviourConfig = &AdBehaviourList::Load();
    return handler;
}

void SegmentationHandler::OnEnable() { Listen(SaveSystem::OnLoadSave, &SegmentationHandler::OnLoadSave); }

void SegmentationHandler::OnLoadSave(const SaveData& data) {
    const AdBehaviourData behaviour = AdBehaviourData::From(data);
    behaviour.DebugLog();
    // Listeners receive a reference into the loaded settings, not a config made for this call.
    OnSetInterstitialConfig.Raise(_behaviourConfig->GetBehaviour(behaviour).Config);
}

} // namespace sequora
