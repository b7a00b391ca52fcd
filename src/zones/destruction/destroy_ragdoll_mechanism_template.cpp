/*
 * Builds the four machines, each on an object given by the caller. Every Build adds the component,
 * hangs the model below the object, has SetUp make the shared parts, and then fills in the effects
 * and the work spot, which lies inside the contact trigger. The helpers above them tune copies of
 * effect presets. Looks kept as ParticleLook are templates that a run spawns from, while _idleFx
 * and _activeFx are made here once and switched by the base class.
 */
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "zones/destruction/destroy_ragdoll_mechanism.h"

using namespace engine;

// Each machine stands on the pit's floor at its object's origin, and fills the shaft's 3 by 3 m.

namespace sequora {
namespace {

/// A cone that points up.
constexpr Vec3 Upwards{-90, 0, 0};

// Returned by value, so the tuning below does not touch the loaded preset.
ParticleLook Preset(std::string_view name) { return LoadSettings<ParticleLook>("effects/" + std::string(name)); }

ParticleSystem& AddFx(Object& parent, std::string name, const ParticleLook& look, Vec3 position, Vec3 euler = {}) {
    ParticleLook idle = look;
    // Keeps both the idle and the working effect still until Prepare or Activate plays it.
    idle.PlaysOnEnable = false;
    return parent.AddChild(std::move(name), position, euler).Add<ParticleSystem>(idle);
}

/// A red spray that climbs out of the machine.
ParticleLook Gore(int burst, Vec2 speed) {
    ParticleLook look = Preset("blood");
    look.Burst = burst;
    // The cap has to hold the whole burst: a burst of 70 gets room for 90.
    look.MaxParticles = burst + 20;
    look.Speed = speed;
    look.Size = {0.05f, 0.12f};
    look.ConeAngle = 35;
    look.Radius = 0.4f;
    return look;
}

ParticleLook Grit(int burst) {
    ParticleLook look = Preset("dust");
    look.Burst = burst;
    look.MaxParticles = burst + 12;
    look.StartColor = Color::Hex(0x6E6658, 0.7f);
    return look;
}

ParticleLook Fumes(float rate, float radius, Color color) {
    ParticleLook look = Preset("smoke");
    look.RatePerSecond = rate;
    // The cap stays clear of what can be alive at once: at 14 a second and up to 3 s of life that
    // is about 42, against a cap of 94.
    look.MaxParticles = static_cast<int>(rate * 6) + 10;
    look.Radius = radius;
    look.Lifetime = {1.5f, 3};
    look.Size = {0.25f, 0.45f};
    look.EndSize = 3;
    look.StartColor = color;
    // The same colour at no opacity, so the fumes fade without changing hue.
    look.EndColor = color.WithAlpha(0);
    look.Gravity = -0.06f;
    return look;
}

ParticleLook Fire(float rate, Vec2 size, float radius) {
    ParticleLook look = Preset("flame");
    look.RatePerSecond = rate;
    // At 180 a second and up to 1.1 s of life about 198 flames are alive, under a cap of 298.
    look.MaxParticles = static_cast<int>(rate * 1.6f) + 10;
    look.Size = size;
    look.Radius = radius;
    look.Lifetime = {0.5f, 1.1f};
    look.Gravity = -0.45f;
    return look;
}

} // namespace

Vises& Vises::Build(Object& object) {
    Vises& vises = object.Add<Vises>();
    AddModel(object.AddChild("Model"), "props/destruction/vises");
    // The trigger reaches from 0.1 to 1.3 above the floor, so corpses at the work spot, 0.3 up,
    // lie within it.
    vises.SetUp("vises", {2.9f, 1.2f, 2.9f}, {0, 0.7f, 0}, "machines/idle", "machines/vises_loop",
                "machines/vises_crush");
    vises._viseFxDefault = Grit(30);
    vises._viseFxBloody = Gore(70, {1.5f, 4});
    // The vises get no idle or active effect; the base checks both handles and passes over them.
    vises._fxPoint = object.AddChild("FxPoint", {0, 0.5f, 0}, Upwards);
    // Between the jaws, on the floor plate.
    vises._workSpot = {0, 0.3f, 0};
    return vises;
}

Shredder& Shredder::Build(Object& object) {
    Shredder& shredder = object.Add<Shredder>();
    AddModel(object.AddChild("Model"), "props/destruction/shredder");
    shredder.SetUp("shredder", {1.8f, 0.9f, 2.6f}, {0, 1.4f, 0}, "machines/idle", "machines/shredder_loop",
                   "machines/shredder_grind");
    // No burst but a steady stream, so the cap of 12 that Grit gives for a burst of 0 is raised
    // below.
    ParticleLook grinding = Grit(0);
    grinding.IsLooping = true;
    grinding.RatePerSecond = 10;
    grinding.MaxParticles = 40;
    grinding.Radius = 0.5f;
    shredder._activeFx = AddFx(object, "ActiveFx", grinding, {0, 1.1f, 0});
    shredder._fxDefault = Grit(26);
    shredder._fxBloody = Gore(60, {2, 4.5f});
    shredder._pointToSpawnFx = object.AddChild("FxPoint", {0, 1.05f, 0}, Upwards);
    // On the drums, from where the corpses are lowered between them.
    shredder._workSpot = {0, 1.45f, 0};
    return shredder;
}

AcidTank& AcidTank::Build(Object& object) {
    AcidTank& tank = object.Add<AcidTank>();
    AddModel(object.AddChild("Model"), "props/destruction/acid_tank");
    tank.SetUp("acid_tank", {2.6f, 0.6f, 2.6f}, {0, 1.0f, 0}, "machines/acid_idle", "machines/acid_loop",
               "machines/acid_splash");
    // A corpse floats on the acid until the bath takes it.
    Object& surface = object.AddChild("AcidSurface", {0, 0.9f, 0});
    // The box hangs below its object: 0.1 thick and centred 0.05 down, its top is level with the
    // object, 0.9 above the floor.
    tank._surface = surface.Add<BoxCollider>(Vec3(2.54f, 0.1f, 2.54f), Vec3(0, -0.05f, 0));
    // Afloat in the middle of the bath.
    tank._workSpot = {0, 1.0f, 0};
    const Color vapour = Color::Hex(0xA6E07A, 0.35f);
    // Thin fumes at rest and dense ones at work: Prepare and Activate swap the two.
    tank._idleFx = AddFx(object, "IdleFx", Fumes(3, 1.1f, vapour), {0, 0.95f, 0});
    tank._activeFx = AddFx(object, "ActiveFx", Fumes(14, 1.1f, vapour.WithAlpha(0.55f)), {0, 0.95f, 0});
    tank._fxTemplate = Fumes(8, 0.1f, Color::Hex(0x9AD86A, 0.6f));
    // Fumes on until AcidTank::Finish destroys it, where a burst would die away during the
    // descent.
    tank._fxTemplate.IsLooping = true;
    return tank;
}

Furnace& Furnace::Build(Object& object) {
    Furnace& furnace = object.Add<Furnace>();
    AddModel(object.AddChild("Model"), "props/destruction/furnace");
    furnace.SetUp("furnace", {2.7f, 0.9f, 2.7f}, {0, 0.75f, 0}, "machines/furnace_idle", "machines/furnace_loop",
                  "machines/furnace_ignite");
    furnace._idleFx = AddFx(object, "IdleFx", Fire(24, {0.08f, 0.16f}, 1.2f), {0, 0.25f, 0});
    furnace._activeFx = AddFx(object, "ActiveFx", Fire(180, {0.4f, 0.75f}, 1.2f), {0, 0.45f, 0});
    // On the grate, over the burners.
    furnace._workSpot = {0, 0.5f, 0};
    return furnace;
}

} // namespace sequora
