/*
 * Builds the breakable targets of both hunts and announces their breaking. The two kinds share
 * BuildParts and differ in their TargetLook and in the event that they raise. SetParts hands the
 * built pieces to DestroyableObject, the base of both.
 */
#include "economy/seasons/season_targets.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"

using namespace engine;

namespace sequora {
namespace {

// Holds views, not strings, so the texts must outlive it; the literals below do.
struct TargetLook {
    std::string_view Model;
    Vec3 Size;
    std::string_view Effect;
    Color Tint;
    std::string_view Clips;
};

/// Its glass glints as it shatters.
constexpr TargetLook Bauble{
    "props/season/bauble", {0.3f, 0.42f, 0.3f}, "effects/sparks", Color::Hex(0xFF5A4A), "targets/glass"};
constexpr TargetLook Pumpkin{
    "props/season/pumpkin", {0.36f, 0.3f, 0.36f}, "effects/pumpkin_burst", Color::Hex(0xF08A24), "targets/pumpkin"};

DestroyableObject::Parts BuildParts(Object& object, const TargetLook& look) {
    Object& model = object.AddChild("Model");
    AddModelLook(model, look.Model);
    // Raised by half its height so that the target stands on its origin: the bauble, 0.42 tall,
    // has its centre at 0.21 and spans 0 to 0.42.
    auto& collider = object.Add<BoxCollider>(look.Size, Vec3(0, look.Size.y / 2, 0));
    // A copy, so that the tint and radius set below stay out of the loaded settings.
    ParticleLook burst = LoadSettings<ParticleLook>(std::string(look.Effect));
    burst.StartColor = look.Tint;
    burst.EndColor = look.Tint.WithAlpha(0);
    burst.Radius = look.Size.x / 2;
    // Every way out of the middle, whatever the way that the target faces.
    burst.Shape = ParticleShape::Sphere;
    Object& fx = object.AddChild("BreakFx", {0, look.Size.y / 2, 0});
    return {.ModelContainer = model,
            .Collider = collider,
            .HitFx = fx.Add<ParticleSystem>(burst),
            .Source = fx.Add<AudioSource>(AudioSetup{.Range = AudioRange{2, 25}}),
            .HitClips = AudioClip::Variants(look.Clips)};
}

} // namespace

ChristmasDestroyableObject& ChristmasDestroyableObject::Build(Object& object) {
    auto& target = object.Add<ChristmasDestroyableObject>();
    target.SetParts(BuildParts(object, Bauble));
    return target;
}

void ChristmasDestroyableObject::Destroy() {
    // The base goes first, so listeners get a target that has already been through its own
    // breaking.
    DestroyableObject::Destroy();
    OnDestroyChristmasObject.Raise(*this);
}

HalloweenDestroyableObject& HalloweenDestroyableObject::Build(Object& object) {
    auto& target = object.Add<HalloweenDestroyableObject>();
    target.SetParts(BuildParts(object, Pumpkin));
    return target;
}

void HalloweenDestroyableObject::Destroy() {
    DestroyableObject::Destroy();
    OnDestroyHalloweenObject.Raise(*this);
}

} // namespace sequora
