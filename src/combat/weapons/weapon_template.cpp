/*
 * Builds the object of one weapon from its settings: the visible model goes on a "Rig" child and
 * the behaviour on the object itself. A melee weapon is finished early, with no animator or
 * muzzle. A gun first gets the animator, signal handler and muzzle that every gun shares, then its
 * type picks the class, and each branch hands over its own effects before the common set-up runs
 * last.
 */
#include "combat/weapons/arrow.h"
#include "combat/weapons/gun.h"
#include "combat/weapons/melee.h"
#include "combat/weapons/shot_ui_panel.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"

using namespace engine;

namespace sequora {
namespace {

/// How far along a blade the sweep looks for targets, in metres from the hand.
constexpr float BladeReach = 1.9f;

// Returned by value, so a caller can change its look without touching the loaded settings.
ParticleLook LoadLook(std::string_view name) { return LoadSettings<ParticleLook>("effects/" + std::string(name)); }

// The look is loaded when the template builds an object, not when the template is made.
// PlaysOnEnable is forced on, whatever the settings file says, so enabling the object is enough to
// show the flash.
Template<ParticleSystem> MuzzleFlash() {
    return {"MuzzleFlash", [](Object& object) -> ParticleSystem& {
                ParticleLook look = LoadLook("muzzle_flash");
                look.PlaysOnEnable = true;
                object.SetLayer(Layers::HandTools);
                return object.Add<ParticleSystem>(look);
            }};
}

// The lambda keeps `model` as a view, so its text must outlive the template; the callers here pass
// string literals.
Template<Projectile> ArrowTemplate(std::string name, std::string_view model) {
    return {std::move(name),
            [model](Object& object) -> Projectile& { return Arrow::Build(object, model, "weapons/arrow_flesh"); }};
}

} // namespace

// `controller` matters only for guns. A gun's model must bring a "Muzzle" child, since the flame
// and the shots hang on it.
Weapon& BuildWeaponModel(Object& object, const WeaponSettingsSO& config, std::string_view controller) {
    Object& rig = object.AddChild("Rig");
    AddModel(rig, config.Model);
    if (!config.IsGun()) {
        return Melee::Build(object, config, MeleeSwingList::Load().Get(config.Type), rig, BladeReach);
    }
    auto& animator = rig.Add<Animator>(controller);
    WeaponAnimatorSignalHandler::Build(rig);
    Object& muzzle = rig.Require("Muzzle");
    const auto setUp = [&](Gun& gun) -> Weapon& {
        gun.SetUp(config, animator, muzzle);
        return gun;
    };
    switch (config.Type) {
    case WeaponTypes::Shotgun_SawOff:
    case WeaponTypes::Shotgun_Shotgun: {
        auto& shotgun = object.Add<Shotgun>();
        shotgun.SetShotFlash(MuzzleFlash());
        return setUp(shotgun);
    }
    case WeaponTypes::Rifle_AK47:
    case WeaponTypes::Rifle_M4: {
        auto& rifle = object.Add<AutoRifle>();
        rifle.SetMuzzle(muzzle, MuzzleFlash());
        return setUp(rifle);
    }
    case WeaponTypes::Flamethrower:
    case WeaponTypes::Flamethrower_Extra: {
        auto& flamer = object.Add<FlowGun>();
        const bool isExtra = config.Type == WeaponTypes::Flamethrower_Extra;
        auto& flame =
            muzzle.AddChild("Flame").Add<ParticleSystem>(LoadLook(isExtra ? "flamethrower_extra" : "flamethrower"));
        auto& sound =
            object.AddChild("FireSound")
                .Add<AudioSource>(AudioSetup{.Clip = isExtra ? "weapons/flamethrower_extra" : "weapons/flamethrower",
                                             .IsLooping = true});
        flamer.SetFlame(flame, sound, "burning");
        return setUp(flamer);
    }
    case WeaponTypes::Bow_Bow:
    case WeaponTypes::Bow_Crossbow: {
        auto& bow = object.Add<Bow>();
        const bool isCrossbow = config.Type == WeaponTypes::Bow_Crossbow;
        bow.SetProjectile(isCrossbow ? ArrowTemplate("Bolt", "props/weapons/bolt")
                                     : ArrowTemplate("Arrow", "props/weapons/arrow"));
        return setUp(bow);
    }
    // Every gun type without a case of its own ends up here as a pistol, so a new type that
    // behaves otherwise needs its own case.
    default: {
        auto& pistol = object.Add<Pistol>();
        pistol.SetShotFlash(MuzzleFlash());
        return setUp(pistol);
    }
    }
}

} // namespace sequora
