/*
 * Loads the breathing settings, rejects values out of range and picks a breathing clip by gender
 * and health.
 */
#include "npc/health/breathe_settings.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const BreatheSettingsSO& BreatheSettingsSO::Load() { return engine::LoadSettings<BreatheSettingsSO>("npc/breathe"); }

void BreatheSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(MaxBlendshapeAmount >= MinBlendshapeAmount, "MaxBlendshapeAmount", "must not be below the minimum");
    in.Require(MaxBreatheVolume >= 0 && MaxBreatheVolume <= 1, "MaxBreatheVolume", "must be a volume, 0..1");
    // One check covers all three durations and reports under the first one's name; zero is
    // accepted.
    in.Require(HealthyBreathDuration >= 0 && SuspiciousBreathDuration >= 0 && InfectedBreathDuration >= 0,
               "HealthyBreathDuration", "and the other durations must not be negative");
}

// Returns a reference into these settings, so it is valid only as long as they are. Any gender
// other than Female gets the male clip.
const std::string& BreatheSettingsSO::GetBreatheClip(NPCGenderStates gender, NPCHealthStatusTypes status) const {
    const bool isFemale = gender == NPCGenderStates::Female;
    switch (status) {
    case NPCHealthStatusTypes::Healthy: return isFemale ? HealthyBreathe_Female : HealthyBreathe_Male;
    case NPCHealthStatusTypes::Suspicious: return isFemale ? SuspiciousBreathe_Female : SuspiciousBreathe_Male;
    case NPCHealthStatusTypes::Infected:
    case NPCHealthStatusTypes::Zombie: return isFemale ? InfectedBreathe_Female : InfectedBreathe_Male;
    }
    // Reached only by a status outside the four above; a reference must still be returned.
    return InfectedBreathe_Male;
}

} // namespace sequora
