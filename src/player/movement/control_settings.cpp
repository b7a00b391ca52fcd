#include "player/movement/control_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const ControlSettings& ControlSettings::Load() { return engine::LoadSettings<ControlSettings>("player/control"); }

void ControlSettings::Check(const engine::JsonIn& in) const {
    // The look input's magnitude is at most 1 a frame, and the tutorial waits for a turn whose squared size is
    // above 10: below about 3.2 a player could never satisfy it.
    in.Require(glm::length(MobileMouseSensitivity) > 3.2f * 1.42f, "MobileMouseSensitivity",
               "must let a full swipe turn by more than 10 squared degrees a frame");
    in.Require(MaxWalkSpeed > 0, "MaxWalkSpeed", "must be above 0");
    in.Require(!HeadBobFloatingCurve.Keys.empty(), "HeadBobFloatingCurve", "must have keys");
    in.Require(SitHeight > 0 && SitHeight < StandHeight, "SitHeight", "must lie between 0 and StandHeight");
    in.Require(SittingDuration > 0, "SittingDuration", "must be above 0");
    in.Require(SittingMoveCoefficient > 0 && SittingMoveCoefficient <= 1, "SittingMoveCoefficient",
               "must lie in (0, 1]");
    in.Require(ShakeTime > 0, "ShakeTime", "must be above 0");
}

} // namespace sequora
