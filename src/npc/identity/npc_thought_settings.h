#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "npc/health/health_status_data.h"
#include "npc/recent_picks.h"
#include "zones/zone_types.h"

#include <array>
#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

/// The moments at which people speak, each with its numbered phrases.
enum class ThoughtFamilies {
    EnterCheckZone,
    EnterRecheckZone,
    ExitToCamp,
    ExitToSequora,
    ExitToElimination,
    AttackPlayer
};

/// settings/npc/thoughts.json: what people say, and how the bubble shows. A phrase is the text
/// "{BasePrefix}_{family}_{RandomPrefix}_{number}", numbered from 1; a symptom hint is
/// "{BasePrefix}_{EnterCheckZonePrefix}_{SymptomExplanationPrefix}_{kind}".
struct NPCThoughtSO {
    /// The bubble's scale from afar (x) to near (y).
    engine::Vec2 ScaleRange{0.6f, 1};
    /// Only y counts: beyond it, in metres, the bubble hides.
    engine::Vec2 DistanceRange{0, 9};
    /// The bubble's place from the head's joint, with the player at the limit and with the player at the NPC.
    engine::Vec3 PositionClose{0, 2.45f, 0};
    engine::Vec3 PositionFar{0, 2.25f, 0};
    std::string BasePrefix = "NPC_Thought";
    std::string RandomPrefix = "Random";
    /// Seconds of showing per letter.
    float ShowDurationPerSymbol = 0.1f;
    float ScaleDuration = 0.3f;
    std::string EnterCheckZonePrefix = "EnterCheck";
    std::string SymptomExplanationPrefix = "Symptom";
    int AmountOfRandomEnterCheckZonePhrases = 6;
    float ChanceToExplaneSymptom = 0.35f;
    std::string EnterRecheckZonePrefix = "EnterRecheck";
    int AmountOfRandomEnterRecheckZonePhrases = 6;
    std::string ExitCheckZonePrefixToCamp = "ToCamp";
    std::string ExitCheckZonePrefixToSequora = "ToSequora";
    std::string ExitCheckZonePrefixToElimination = "ToElimination";
    int AmountOfExitCheckZoneToCampPhrases = 6;
    int AmountOfExitCheckZoneToSequoraPhrases = 6;
    int AmountOfExitCheckZoneToEliminationPhrases = 6;
    std::string AttackPlayerPrefix = "Attack";
    int AmountOfRandomAttackPlayerPhrases = 6;
    ENGINE_FIELDS(ScaleRange, DistanceRange, PositionClose, PositionFar, BasePrefix, RandomPrefix,
                  ShowDurationPerSymbol, ScaleDuration, EnterCheckZonePrefix, SymptomExplanationPrefix,
                  AmountOfRandomEnterCheckZonePhrases, ChanceToExplaneSymptom, EnterRecheckZonePrefix,
                  AmountOfRandomEnterRecheckZonePhrases, ExitCheckZonePrefixToCamp, ExitCheckZonePrefixToSequora,
                  ExitCheckZonePrefixToElimination, AmountOfExitCheckZoneToCampPhrases,
                  AmountOfExitCheckZoneToSequoraPhrases, AmountOfExitCheckZoneToEliminationPhrases, AttackPlayerPrefix,
                  AmountOfRandomAttackPlayerPhrases)

    static const NPCThoughtSO& Load();
    void Check(const engine::JsonIn& in) const;

    const std::string& PrefixOf(ThoughtFamilies family) const;
    int AmountOf(ThoughtFamilies family) const;
};

/// Picks phrases, each family avoiding its last five. The memory lasts as long as the world:
/// `engine::World::Get<NPCThoughts>()`.
class NPCThoughts final : public engine::Module {
public:
    std::string GetRandomThought(ThoughtFamilies family);
    /// Empty for a decision that sends nobody anywhere to speak of.
    std::string GetRandomExitCheckZoneThought(ZoneTypes decision);
    /// About one of the symptoms that the record holds today.
    std::string GetRandomExplanationThought(const HealthStatusData& health) const;

private:
    std::array<RecentPicks<int>, 6> _lastThoughts{RecentPicks<int>(5), RecentPicks<int>(5), RecentPicks<int>(5),
                                                  RecentPicks<int>(5), RecentPicks<int>(5), RecentPicks<int>(5)};
};

} // namespace sequora
