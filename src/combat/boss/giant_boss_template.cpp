/*
 * Assembles the giant in code: a body with its model, animator and bone reactions, the components
 * on the root that drive it, a solid capsule, and one attack zone for each attack in the settings.
 * The order matters, since the mesh handler is given the animator and the reactions, and so they
 * are made first. The parts are then stored in the giant's own fields, through which its fight
 * code reaches them.
 */
#include "combat/boss/boss_settings.h"
#include "combat/boss/giant_boss.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "npc/appearance/bone_reactions.h"

using namespace engine;

namespace sequora {
namespace {

/// The capsule with which the giant's bulk stops the player.
constexpr float BulkRadius = 0.95f;
constexpr float BulkHeight = 4.1f;
constexpr AudioRange VoiceRange{4, 45};

/// Sparks that rise from marked ground while the giant winds up.
ParticleLook WarningLook(Vec3 size) {
    // The rate grows with the marked area, so that large zones look as dense as small ones: a 4 by
    // 6 zone gives 12 * 24 / 4 = 72 sparks a second, while anything up to 4 square units stays at
    // 12.
    return {.Duration = 1,
            .IsLooping = true,
            .RatePerSecond = 12 * std::max(1.0f, size.x * size.z / 4),
            .MaxParticles = 120,
            .Lifetime = {0.5f, 0.9f},
            .Speed = {0.6f, 1.4f},
            .Size = {0.05f, 0.1f},
            .EndSize = 0.3f,
            .StartColor = Color::Hex(0xFF9A1E),
            .EndColor = Color::Hex(0xFF5010).WithAlpha(0),
            .Gravity = -0.2f,
            .Radius = std::min(size.x, size.z) / 2,
            .IsAdditive = true};
}

// The zone is a child of the giant and so turns with it. The mark and both effects hang under an
// object raised to ZoneCenter.y, so their heights subtract it again: with a centre at 1.5 the mark
// sits at -1.47 locally, 0.03 above the giant's origin.
GiantBossAttackZone& BuildZone(Object& giant, int number, const GiantAttackData& attack) {
    Object& object = giant.AddChild("AttackZone" + std::to_string(number), attack.ZoneCenter);
    object.SetLayer(Layers::Trigger);
    Collider& collider = object.Add<BoxCollider>(attack.ZoneSize);
    collider.SetTrigger(true);
    // The mark lies flat on the ground under the zone.
    Object& mark = object.AddChild("Mark", {0, 0.03f - attack.ZoneCenter.y, 0});
    AddModelLook(mark, "props/fight/attack_mark");
    mark.SetLocalScale({attack.ZoneSize.x, 1, attack.ZoneSize.z});
    ParticleLook warning = WarningLook(attack.ZoneSize);
    // Keeps the sparks from starting as soon as the zone is enabled; they belong to the wind-up
    // alone.
    warning.PlaysOnEnable = false;
    ParticleSystem& prepare =
        object.AddChild("PrepareFx", {0, 0.1f - attack.ZoneCenter.y, 0}).Add<ParticleSystem>(warning);
    ParticleLook dust = LoadSettings<ParticleLook>("effects/dust");
    // Changes a local copy of the loaded look, so the burst and radius apply to this zone alone.
    // The cap of 80 leaves room for the whole burst of 60.
    dust.Burst = 60;
    dust.MaxParticles = 80;
    dust.Radius = std::min(attack.ZoneSize.x, attack.ZoneSize.z) / 2;
    ParticleSystem& blow = object.AddChild("AttackFx", {0, 0.2f - attack.ZoneCenter.y, 0}).Add<ParticleSystem>(dust);
    return object.Add<GiantBossAttackZone>(collider, mark, prepare, blow);
}

} // namespace

GiantBoss& GiantBoss::Build(Object& object) {
    const GiantBossSettingsSO& settings = GiantBossSettingsSO::Load();
    Object& body = object.AddChild("Body");
    AddModel(body, "people/giant");
    Animator& animator = body.Add<Animator>("giant");
    BoneReactions& reactions = body.Add<BoneReactions>(settings.HitReactions);

    GiantBoss& giant = object.Add<GiantBoss>();
    // The giant keeps plain pointers to the settings and does not own them, so the loaded object
    // must outlive it.
    giant._settings = &settings;
    giant._bossSettings = &settings.Boss;
    giant._animator = animator;
    giant._agent = object.Add<BossAgent>();
    giant._view = object.Add<BossView>();
    giant._meshHandler = object.Add<BossMeshHandler>(settings, animator, reactions);
    giant._meshHandler->FindRagdoll(body);
    giant._headBone = body.Require("head");
    AudioSource& voice = object.Add<AudioSource>(AudioSetup{.Range = VoiceRange});
    giant._audio = object.Add<GiantBossAudio>(voice, GiantBossAudio::Clips{});

    // A child of its own lets the bulk have the Character layer without changing the layer of the
    // root.
    Object& bulk = object.AddChild("Bulk");
    bulk.SetLayer(Layers::Character);
    giant._bulk = bulk.Add<CapsuleCollider>(BulkRadius, BulkHeight, Vec3(0, BulkHeight / 2, 0));
    // Zones are added in attack order, because Zone() finds attack number n at index n - 1.
    for (int number = 1; number <= static_cast<int>(settings.Attacks.size()); ++number)
        giant._attackZones.emplace_back(BuildZone(object, number, settings.Attacks[number - 1]));
    return giant;
}

} // namespace sequora
