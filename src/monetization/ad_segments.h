#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace engine {
class JsonIn;
}

// Segments of players by how they take ads and purchases: settings/monetization/ad_segments.json. Each load of the
// game picks the segment that the saved statistics fit and announces its interstitial pacing. Nothing paces the
// ads by it yet: the ads keep their own cooldowns.

namespace sequora {

struct SaveData;

enum class AdBehaviourSegmentTypes {
    Default,
    NoIAP_NoRV,
    NoIAP_SmallRV,
    NoIAP_MediumRV,
    NoIAP_LargeRV,
    IAP_NoRV,
    IAP_SmallRV,
    IAP_MediumRV,
    IAP_LargeRV,
};

enum class ComparsionTypes {
    Less,
    LessOrEqual,
    Equal,
    GreaterOrEqual,
    Greater,
};

/// An interstitial cooldown that grows with the seconds played.
struct InterstitialCooldownPerPlaytimeSO {
    int DefaultCooldown = 0;
    /// Seconds of play, rising; parallel to Cooldown.
    std::vector<int> Playtime;
    std::vector<int> Cooldown;
    ENGINE_FIELDS(DefaultCooldown, Playtime, Cooldown)

    /// The cooldown of the last step of Playtime that `playtime` is past, or DefaultCooldown before the first.
    int GetCooldown(int playtime) const;
    void Check(const engine::JsonIn& in) const;
};

/// One measure compared with a value.
struct AdBehaviourParameter {
    ComparsionTypes Comparsion = ComparsionTypes::GreaterOrEqual;
    int Value = 0;
    ENGINE_FIELDS(Comparsion, Value)

    bool IsComparsionSuccessful(int value) const;
};

/// What a segment is measured by, from the saved statistics.
struct AdBehaviourData {
    int Playtime = 0;
    int Session = 0;
    /// Rewarded ads watched for each whole hour of play, counted over at least one hour.
    int Rewarded = 0;
    int IAP = 0;

    static AdBehaviourData From(const SaveData& data);
    void DebugLog() const {}
};

/// A segment: the player fits it when all four measures hold.
struct AdBehaviour {
    AdBehaviourSegmentTypes Type = AdBehaviourSegmentTypes::Default;
    AdBehaviourParameter Playtime;
    AdBehaviourParameter Sessions;
    AdBehaviourParameter RVPerHour;
    AdBehaviourParameter IAP;
    ENGINE_FIELDS(Type, Playtime, Sessions, RVPerHour, IAP)

    bool IsEqual(const AdBehaviourData& data) const;
};

/// How a segment paces its interstitials, in seconds.
struct AdBehaviourInterstitialConfig {
    int InterstitialCooldown = 0;
    int AdPauseCooldown = 360;
    ENGINE_FIELDS(InterstitialCooldown, AdPauseCooldown)
};

struct AdBehaviourSettings {
    AdBehaviour Behaviour;
    AdBehaviourInterstitialConfig Config;
    ENGINE_FIELDS(Behaviour, Config)
};

struct AdBehaviourList {
    /// Entry 0 is for players who fit none of the others.
    std::vector<AdBehaviourSettings> Behaviours;
    InterstitialCooldownPerPlaytimeSO CooldownPerPlaytime;
    ENGINE_FIELDS(Behaviours, CooldownPerPlaytime)

    static const AdBehaviourList& Load();
    void Check(const engine::JsonIn& in) const;
    /// The first of entries 1 on that `data` fits, else entry 0.
    const AdBehaviourSettings& GetBehaviour(const AdBehaviourData& data) const;
};

/// Picks the player's segment at each load of the game.
class SegmentationHandler final : public engine::Behaviour {
public:
    static inline engine::Event<const AdBehaviourInterstitialConfig&> OnSetInterstitialConfig;

    static SegmentationHandler& Build(engine::Object& object);

private:
    void OnEnable() override;
    void OnLoadSave(const SaveData& data);

    const AdBehaviourList* _behaviourConfig = nullptr;
};

} // namespace sequora
