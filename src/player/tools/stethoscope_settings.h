#pragma once

#include "engine/core/fields.h"
#include "npc/health/symptom_types.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// A wave on the stethoscope's panel.
struct SineSettings {
    float Amplitude = 0;
    /// Whole waves across the panel.
    float Frequency = 0;
    /// Radians a second.
    float Speed = 0;
    ENGINE_FIELDS(Amplitude, Frequency, Speed)

    SineSettings operator*(float factor) const { return {Amplitude * factor, Frequency * factor, Speed * factor}; }
};

/// One stethoscope that the shop sells.
struct StethoscopeSettingSO {
    /// The baked model held in the hand.
    std::string Model;
    /// Seconds of one listening, by upgrade level.
    std::vector<float> Speed;
    ENGINE_FIELDS(Model, Speed)

    /// The level is held within the table.
    float GetSpeed(int level) const;
};

/// settings/player/stethoscope.json: the models, the waves that the panel draws for each kind of lungs, and the
/// beat of the phone while listening.
struct StethoscopeSymptomSettingsSO {
    std::vector<StethoscopeSettingSO> Models;
    SineSettings EmptySine;
    SineSettings HealthySine{0.45f, 2, 4};
    SineSettings SuspiciousSine{0.65f, 3.5f, 7};
    SineSettings InfectedSize{0.9f, 6, 12};
    /// Seconds between two beats.
    float HapticSignalCooldown = 0.5f;
    ENGINE_FIELDS(Models, EmptySine, HealthySine, SuspiciousSine, InfectedSize, HapticSignalCooldown)

    static const StethoscopeSymptomSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// Infected lungs win over suspicious ones, and those over none.
    const SineSettings& GetSine(const std::vector<SymptomTypes>& kinds) const;
};

} // namespace sequora
