#pragma once

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "npc/health/npc_health_status_types.h"
#include "npc/npc_identity_types.h"

#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/npc/breathe.json: how lungs look and sound in each state, as the stethoscope hears them.
struct BreatheSettingsSO {
    /// Full and empty weights of the two breathing shapes.
    float MaxBlendshapeAmount = 100;
    float MinBlendshapeAmount = 0;
    /// Breathing volume at full progress.
    float MaxBreatheVolume = 0.2f;
    /// Seconds of one half-breath, by state.
    float HealthyBreathDuration = 1.6f;
    float SuspiciousBreathDuration = 1.1f;
    float InfectedBreathDuration = 0.7f;
    /// The lungs' colour while nothing is heard yet, and once each state is heard in full.
    engine::Color UnknownColor = engine::Color::Hex(0x8C8C8C, 0.35f);
    engine::Color HealthyColor = engine::Color::Hex(0xE08A86, 0.85f);
    engine::Color SuspiciousColor = engine::Color::Hex(0xC9A23A, 0.85f);
    engine::Color InfectedColor = engine::Color::Hex(0x5E7A2E, 0.9f);
    std::string HealthyBreathe_Male = "lungs/healthy_male";
    std::string HealthyBreathe_Female = "lungs/healthy_female";
    std::string SuspiciousBreathe_Male = "lungs/suspicious_male";
    std::string SuspiciousBreathe_Female = "lungs/suspicious_female";
    std::string InfectedBreathe_Male = "lungs/infected_male";
    std::string InfectedBreathe_Female = "lungs/infected_female";
    ENGINE_FIELDS(MaxBlendshapeAmount, MinBlendshapeAmount, MaxBreatheVolume, HealthyBreathDuration,
                  SuspiciousBreathDuration, InfectedBreathDuration, UnknownColor, HealthyColor, SuspiciousColor,
                  InfectedColor, HealthyBreathe_Male, HealthyBreathe_Female, SuspiciousBreathe_Male,
                  SuspiciousBreathe_Female, InfectedBreathe_Male, InfectedBreathe_Female)

    static const BreatheSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// A zombie breathes as the infected do.
    const std::string& GetBreatheClip(NPCGenderStates gender, NPCHealthStatusTypes status) const;
};

} // namespace sequora
