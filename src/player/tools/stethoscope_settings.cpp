/*
 * Loads the stethoscope's settings, states what they must satisfy and answers two lookups: the
 * seconds of a listening at a level, and the wave for a list of symptoms. Both lookups have an
 * answer for input that fits no entry.
 */
#include "player/tools/stethoscope_settings.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {

// With the 11 speeds that Check asks for, level 12 reads entry 10 and level -1 reads entry 0; an
// empty table gives 1 s.
float StethoscopeSettingSO::GetSpeed(int level) const {
    if (Speed.empty()) return 1;
    return Speed[std::clamp(level, 0, static_cast<int>(Speed.size()) - 1)];
}

const StethoscopeSymptomSettingsSO& StethoscopeSymptomSettingsSO::Load() {
    return engine::LoadSettings<StethoscopeSymptomSettingsSO>("player/stethoscope");
}

void StethoscopeSymptomSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(!Models.empty(), "Models", "must hold at least one stethoscope");
    for (const StethoscopeSettingSO& model : Models) {
        in.Require(!model.Model.empty(), "Models", "must each name a model");
        in.Require(model.Speed.size() == 11, "Models", "must each have a speed for levels 0 to 10");
        // A release after 2 s no longer counts, so a listening must end before it.
        in.Require(std::ranges::all_of(model.Speed, [](float speed) { return speed > 0 && speed < 2; }), "Models",
                   "must have speeds above 0 and under 2 s");
    }
    in.Require(HapticSignalCooldown > 0, "HapticSignalCooldown", "must be above 0");
}

const SineSettings& StethoscopeSymptomSettingsSO::GetSine(const std::vector<SymptomTypes>& kinds) const {
    const auto holds = [&](SymptomTypes kind) { return std::ranges::find(kinds, kind) != kinds.end(); };
    if (holds(SymptomTypes::Danger_Infected_Lungs)) return InfectedSize;
    if (holds(SymptomTypes::Suspicious_Lungs)) return SuspiciousSine;
    // Reached with an empty list too, and with one that holds only symptoms of other kinds.
    return HealthySine;
}

} // namespace sequora
