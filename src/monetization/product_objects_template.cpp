/*
 * Assembles the two kinds of pickup on show from their settings. Both builders add their component
 * to the given object, then run the shared pickup set-up with a look converted from the placement.
 * A product also gets a looping sparkle emitter and a two-line label as child objects, and keeps
 * handles to them.
 */
#include "engine/canvas/text.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "monetization/product_objects.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

// The look box is raised by half its height, so that its bottom sits at the object's origin: a
// height of 0.6 puts the centre at 0.3.
Pickup::Look LookOf(const PickupPlacement& placement) {
    return {.Model = placement.Model,
            .LookSize = placement.LookSize,
            .LookCenter = {0, placement.LookSize.y / 2, 0},
            .ModelPosition = placement.Position,
            .ModelEuler = placement.Euler,
            .Rarity = placement.Rarity,
            .CollectSound = "",
            .Name = placement.Name};
}

} // namespace

NativeIAPObject& NativeIAPObject::Build(Object& object, const NativeIAPObjectSO& config, float labelScale) {
    NativeIAPObject& product = object.Add<NativeIAPObject>();
    product.SetUp(object, LookOf(config.Look));
    product._good = config;
    product._textContainerScale = Vec3(labelScale);

    ParticleLook glow = LoadSettings<ParticleLook>("effects/sparkles");
    // These overrides change only this copy of the shared sparkle settings: a steady trickle
    // instead of a burst.
    glow.IsLooping = true;
    glow.Duration = 1;
    glow.Burst = 0;
    glow.RatePerSecond = 14;
    glow.MaxParticles = 30;
    // The longer ground side sets the radius, so a 0.4 by 0.2 footprint gives 0.18.
    glow.Radius = std::max(config.Look.LookSize.x, config.Look.LookSize.z) * 0.45f;
    product._glowFx = object.AddChild("Glow", {0, config.Look.LookSize.y * 0.5f, 0}).Add<ParticleSystem>(glow);

    Object& label = object.AddChild("Label", {0, config.Look.LookSize.y + 0.1f, 0});
    product._textContainer = label;
    Object& column = kit::AddWorldSign(label, "ProductLabel", {.Metres = {0.4f, 0.12f}, .UnitsPerMetre = 700});
    product._iapName = kit::AddValue(column, "", {.Name = "ProductName", .Size = kit::theme::BodySize});
    product._parameter = kit::AddLabel(
        column, "", {.Name = "ProductParameter", .Size = kit::theme::SmallSize, .Color = kit::theme::Accent});
    return product;
}

SpecialOfferObject& SpecialOfferObject::Build(Object& object, const SpecialOfferObjectSO& config) {
    SpecialOfferObject& offer = object.Add<SpecialOfferObject>();
    offer.SetUp(object, LookOf(config.Look));
    offer._type = config.Type;
    return offer;
}

} // namespace sequora
