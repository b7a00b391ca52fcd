/*
 * Turns the ray settings into the data that the rays run on, and checks them against what finding
 * and lifting a body needs. Check wants a Scanner and a Default ray that can reach bodies, while
 * rays of other types need only a positive length.
 */
#include "player/vision/vision_settings.h"

#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {
namespace {

/// A body must be found by the scanner from beside the check point's counter, and picked up from where it lies.
constexpr float ShortestBodyRay = 2.53f;

} // namespace

VisionData VisionRaySettings::ToData() const {
    engine::LayerMask mask;
    for (const sequora::Layers layer : Layers) mask = mask | engine::LayerMask::Of(layer);
    return {.Type = Type, .Layer = mask, .UpdateType = UpdateType, .Length = Length, .Active = Active};
}

const VisionSettings& VisionSettings::Load() { return engine::LoadSettings<VisionSettings>("player/vision"); }

void VisionSettings::Check(const engine::JsonIn& in) const {
    for (const VisionTypes type : {VisionTypes::Scanner, VisionTypes::Default}) {
        // The search stops at the first ray of the type, so a second Scanner ray is not held to
        // the body layer or the shortest length.
        const auto ray = std::ranges::find(Rays, type, &VisionRaySettings::Type);
        in.Require(ray != Rays.end(), "Rays", "must hold a Scanner and a Default ray");
        // There is no ray here to read Layers or Length from.
        if (ray == Rays.end()) continue;
        in.Require(std::ranges::count(ray->Layers, Layers::Body) > 0, "Rays",
                   "must let the Scanner and Default rays hit bodies");
        in.Require(ray->Length > ShortestBodyRay, "Rays", "must make the Scanner and Default rays longer than 2.53");
    }
    for (const VisionRaySettings& ray : Rays) in.Require(ray.Length > 0, "Rays", "must each have a length");
    in.Require(MaxDistanceToGrab > 0, "MaxDistanceToGrab", "must be above 0");
}

} // namespace sequora
