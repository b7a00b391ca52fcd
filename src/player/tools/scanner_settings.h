#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One scanner that the shop sells.
struct ScannerSettingSO {
    /// The baked model held in the hand.
    std::string Model;
    /// The factor on the stencil's size, by upgrade level.
    std::vector<float> Radius;
    ENGINE_FIELDS(Model, Radius)

    /// The level is held within the table.
    float GetRadius(int level) const;
};

/// settings/player/scanner.json: the scanners, the ultraviolet stencil that they open on a body, and the stamina
/// that the ultraviolet lamp spends.
struct ScannerSettings {
    std::vector<ScannerSettingSO> Models;
    /// The stencil's size in metres at the far limit (x) and close up (y).
    engine::Vec2 ScaleSize{0.16f, 0.42f};
    /// Metres from the eye beyond which the stencil closes.
    float MaxDistance = 2.6f;
    /// Metres of size a second by which the stencil grows or shrinks toward its target.
    float ChangeScaleSpeed = 1.2f;
    /// With a subscription.
    float SubscriptionRadiusCoefficient = 1.5f;
    /// Seconds of the lamp that spend a full stamina, and seconds of a full refill and of the lock after it ran out.
    float UVModeDuration = 30;
    float UVModeRestoreDuration = 5;
    /// The stamina lasts this many times longer while the tutorial runs.
    float TutorialDurationCoefficient = 10;
    ENGINE_FIELDS(Models, ScaleSize, MaxDistance, ChangeScaleSpeed, SubscriptionRadiusCoefficient, UVModeDuration,
                  UVModeRestoreDuration, TutorialDurationCoefficient)

    static const ScannerSettings& Load();
    void Check(const engine::JsonIn& in) const;

    /// The stencil's size at that distance, before the level and the subscription.
    float SizeAt(float distance) const;
};

} // namespace sequora
