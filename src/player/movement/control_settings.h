#pragma once

#include "engine/core/curve.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/player/control.json: how the pads move and turn the player. Speeds are metres a second, heights metres
/// above the feet, times seconds.
struct ControlSettings {
    /// Degrees of turn per unit of look-pad input, across and up. A swipe across the whole pad is a few units.
    engine::Vec2 MobileMouseSensitivity{7, 7};
    float MaxWalkSpeed = 5;
    /// Head-bob cycles a second while walking.
    float HeadFloatSpeed = 1.3f;
    /// The head's height, as a share of its resting height, over one cycle of the bob.
    engine::Curve HeadBobFloatingCurve;
    /// The factor at no health (x) and at full health (y).
    engine::Vec2 HealthValueSpeedCoefficient{0.6f, 1};
    engine::Vec2 HealthHeadHeightCoefficient{0.85f, 1};
    float StandHeight = 1.62f;
    float SitHeight = 0.95f;
    float SittingDuration = 0.3f;
    float SittingMoveCoefficient = 0.5f;
    float GrabMoveCoefficient = 0.9f;
    float GrabRotateCoefficient = 0.9f;
    /// How long a walk takes to reach full speed from standing, the first time.
    float AccelerationDuration = 0.25f;

    /// The wound's tremble: gains of the view's noise at its height, and the seconds of each half.
    float ShakeStartAmplitude = 2.5f;
    float ShakeStartFrequency = 6;
    float ShakeTime = 0.25f;

    ENGINE_FIELDS(MobileMouseSensitivity, MaxWalkSpeed, HeadFloatSpeed, HeadBobFloatingCurve,
                  HealthValueSpeedCoefficient, HealthHeadHeightCoefficient, StandHeight, SitHeight, SittingDuration,
                  SittingMoveCoefficient, GrabMoveCoefficient, GrabRotateCoefficient, AccelerationDuration,
                  ShakeStartAmplitude, ShakeStartFrequency, ShakeTime)

    static const ControlSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
