/*
 * Picks what an NPC says and checks the settings behind it. A family of phrases gives a prefix and
 * a count; a number drawn within that count, with recent ones avoided, completes a text key, which
 * is then localized. Symptom hints build their key from a symptom instead of a number.
 */
#include "npc/identity/npc_thought_settings.h"

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const NPCThoughtSO& NPCThoughtSO::Load() { return engine::LoadSettings<NPCThoughtSO>("npc/thoughts"); }

void NPCThoughtSO::Check(const engine::JsonIn& in) const {
    // Each family remembers its last five, so it needs a sixth to say.
    for (const ThoughtFamilies family : engine::EnumValues<ThoughtFamilies>)
        in.Require(AmountOf(family) >= 6, "AmountOfRandomEnterCheckZonePhrases",
                   engine::Format("{0} needs at least 6 phrases", family));
    // NPCThought::FollowPlayer divides the distance by this limit.
    in.Require(DistanceRange.y > 0, "DistanceRange", "must reach beyond 0");
    // At 0 seconds per symbol the bubble would start to close without being held open.
    in.Require(ShowDurationPerSymbol > 0 && ScaleDuration > 0, "ShowDurationPerSymbol", "must be above 0");
}

const std::string& NPCThoughtSO::PrefixOf(ThoughtFamilies family) const {
    switch (family) {
    case ThoughtFamilies::EnterCheckZone: return EnterCheckZonePrefix;
    case ThoughtFamilies::EnterRecheckZone: return EnterRecheckZonePrefix;
    case ThoughtFamilies::ExitToCamp: return ExitCheckZonePrefixToCamp;
    case ThoughtFamilies::ExitToSequora: return ExitCheckZonePrefixToSequora;
    case ThoughtFamilies::ExitToElimination: return ExitCheckZonePrefixToElimination;
    case ThoughtFamilies::AttackPlayer: return AttackPlayerPrefix;
    }
    // Reached only by a value outside the enum; a reference must still be returned.
    return AttackPlayerPrefix;
}

int NPCThoughtSO::AmountOf(ThoughtFamilies family) const {
    switch (family) {
    case ThoughtFamilies::EnterCheckZone: return AmountOfRandomEnterCheckZonePhrases;
    case ThoughtFamilies::EnterRecheckZone: return AmountOfRandomEnterRecheckZonePhrases;
    case ThoughtFamilies::ExitToCamp: return AmountOfExitCheckZoneToCampPhrases;
    case ThoughtFamilies::ExitToSequora: return AmountOfExitCheckZoneToSequoraPhrases;
    case ThoughtFamilies::ExitToElimination: return AmountOfExitCheckZoneToEliminationPhrases;
    case ThoughtFamilies::AttackPlayer: return AmountOfRandomAttackPlayerPhrases;
    }
    return 0;
}

// The family's enum value is its slot in the memory, which has six, so a new family needs another
// slot besides its cases in PrefixOf and AmountOf.
std::string NPCThoughts::GetRandomThought(ThoughtFamilies family) {
    const NPCThoughtSO& settings = NPCThoughtSO::Load();
    const int amount = settings.AmountOf(family);
    // A family with too few phrases repeats one after the memory's redraws, rather than hang.
    const int number =
        _lastThoughts[static_cast<int>(family)].Pick([&] { return engine::Random().Range(1, amount + 1); });
    // With the default prefixes, EnterCheckZone and the number 4 give the key
    // NPC_Thought_EnterCheck_Random_4.
    return engine::Localize(engine::Format("{0}_{1}_{2}_{3}", settings.BasePrefix, settings.PrefixOf(family),
                                           settings.RandomPrefix, number));
}

std::string NPCThoughts::GetRandomExitCheckZoneThought(ZoneTypes decision) {
    switch (decision) {
    case ZoneTypes::Camp: return GetRandomThought(ThoughtFamilies::ExitToCamp);
    case ZoneTypes::Sequora: return GetRandomThought(ThoughtFamilies::ExitToSequora);
    case ZoneTypes::Elimination: return GetRandomThought(ThoughtFamilies::ExitToElimination);
    // NPCThought::ShowThought drops the empty text, so no bubble opens.
    default: return "";
    }
}

// Needs at least one symptom in the record, which NPCThought::OnReachCheckZone makes sure of. No
// memory is kept here, so the same hint may come twice running.
std::string NPCThoughts::GetRandomExplanationThought(const HealthStatusData& health) const {
    const NPCThoughtSO& settings = NPCThoughtSO::Load();
    const SymptomTypes kind = engine::Random().Pick(health.Symptoms);
    return engine::Localize(engine::Format("{0}_{1}_{2}_{3}", settings.BasePrefix, settings.EnterCheckZonePrefix,
                                           settings.SymptomExplanationPrefix, kind));
}

} // namespace sequora
