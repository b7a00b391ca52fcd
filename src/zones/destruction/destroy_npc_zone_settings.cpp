/*
 * Loads the settings of the destruction pit and checks them against a default-made record of the
 * zone, so that a mechanism number means the same machine in the settings and in a save.
 */
#include "zones/destruction/destroy_npc_zone_settings.h"

#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

std::string DestroyZoneOptionData::GetName() const {
    return engine::Localize(engine::Format("DestroyZone_UI_{0}", Type));
}

const DestroyNPCZoneSettingsSO& DestroyNPCZoneSettingsSO::Load() {
    return engine::LoadSettings<DestroyNPCZoneSettingsSO>("zones/destroy_npc_zone");
}

void DestroyNPCZoneSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(DayToOpenDestroyNPC >= 0, "DayToOpenDestroyNPC", "must not be negative");
    in.Require(Reward.Amount >= 0, "Reward", "must not fine the player");
    // The loop below uses one number to index both Options and the default record's Open, so the
    // two must be of equal length.
    in.Require(Options.size() == DestroyRagdollZoneData{}.Open.size(), "Options", "must list one for each mechanism");
    for (std::size_t number = 0; number < Options.size(); ++number) {
        const DestroyZoneOptionData& option = Options[number];
        // Number 1 must hold the type whose value is 1; a swapped or repeated entry fails here.
        in.Require(static_cast<std::size_t>(option.Type) == number, "Options", "must be in mechanism order");
        in.Require(option.IsOpenFromStart == DestroyRagdollZoneData{}.Open[number], "Options",
                   "must open from the start exactly what a new game has open");
        // An ad and a store purchase together also pass.
        in.Require(option.IsOpenFromStart || option.IsRewarded || option.IsIAP, "Options",
                   "must say how a locked mechanism is unlocked");
        in.Require(!option.IsIAP || option.Price > 0, "Options", "must give a store product its price");
    }
}

} // namespace sequora
