/*
 * Loads the carrying settings and checks that a body can be held and let go with them.
 */
#include "player/carrying/carrying_settings.h"

#include "engine/storage/settings.h"

#include <glm/geometric.hpp>

namespace sequora {

const CarryingSettings& CarryingSettings::Load() { return engine::LoadSettings<CarryingSettings>("player/carrying"); }

void CarryingSettings::Check(const engine::JsonIn& in) const {
    in.Require(GrabbedBodyDrag > 0, "GrabbedBodyDrag", "must be above 0, since its inverse restores the drag");
    in.Require(Spring > 0, "Spring", "must be above 0 to lift a body");
    in.Require(Damper >= 0, "Damper", "must not be negative");
    in.Require(CarryPoint.z > 0.3f, "CarryPoint", "must lie in front of the eye, more than 0.3 m ahead");
    in.Require(ReleaseTime > 0, "ReleaseTime", "must be above 0");
    // With the defaults the carry point lies about 1.19 m from the eye, the length of (0, -0.55,
    // 1.05), so a SlipDistance of 8 passes and one of 1 does not.
    in.Require(SlipDistance > glm::length(CarryPoint), "SlipDistance",
               "must be farther than the carry point from the eye");
    in.Require(SlipTime > 0, "SlipTime", "must be above 0");
}

} // namespace sequora
