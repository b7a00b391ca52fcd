#include "combat/horde/horde_settings.h"
#include "combat/horde/horde_zombie.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/timed_sound_player.h"

using namespace engine;

namespace sequora {
namespace {

/// The hit volume: a man's height, a little wider than the shoulders for the arms that reach out.
constexpr float BodyRadius = 0.32f;
constexpr float BodyHeight = 1.8f;
/// Many moan at once in a horde: each is heard only near, now and then, and in a pitch of its own.
constexpr AudioRange VoiceRange{1, 14};
constexpr Sound::TimedSoundPlayer::Interval MoanEvery{8, 20};
constexpr float VoicePitchSpread = 0.15f;

} // namespace

HordeZombie& HordeZombie::Build(Object& object, std::string_view model) {
    const HordeZombieSettingsSO& settings = HordeZombieSettingsSO::Load();
    Object& body = object.AddChild("Body");
    AddModelLook(body, "people/" + std::string(model));
    // A crowd is many: each member draws its skin, clothes and hair, and no finer level, and leaves out the eyes'
    // glaze, the brows and the lashes. Only the nearest few show their eyes, cast shadows and draw more than their
    // coarse level (SetIsNear).
    std::vector<Handle<MeshRenderer>> renderers;
    std::vector<Handle<MeshRenderer>> eyes;
    std::vector<Handle<MeshRenderer>> casters;
    bool hasHair = false;
    for (const Handle<MeshRenderer>& renderer : body.GetAllInChildren<MeshRenderer>()) {
        const Material& material = *renderer->SharedMaterial();
        const bool isEye = material.Shader == "eye";
        const bool isHair = material.Blend == BlendMode::Cutout && !std::exchange(hasHair, true);
        renderer->FinestLevel = FinestNearLevel;
        renderers.push_back(renderer);
        renderer->CastsShadow = false;
        if (isEye)
            eyes.push_back(renderer);
        else if (material.Blend == BlendMode::Opaque)
            casters.push_back(renderer);
        else if (!isHair)
            renderer->SetEnabled(false);
    }
    Animator& animator = body.Add<Animator>("horde_zombie");

    NavAgent& navigation = object.Add<NavAgent>(
        NavAgentSettings{.Radius = 0.35f, .Speed = settings.MoveSpeed, .AngularSpeed = settings.RotationSpeed});
    HordeZombie& zombie = object.Add<HordeZombie>();
    zombie._agent = object.Add<HordeZombieAgent>(settings, navigation);
    zombie._view = object.Add<HordeZombieView>(settings, animator);
    zombie._eyes = std::move(eyes);
    zombie._shadowCasters = std::move(casters);
    zombie._renderers = std::move(renderers);
    zombie.SetIsNear(false);

    Object& volume = object.AddChild("HitVolume");
    volume.SetLayer(Layers::Enemy);
    zombie._colliders.emplace_back(volume.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3(0, BodyHeight / 2, 0)));
    zombie._pointToSpawnFx = object.AddChild("PointToSpawnFX", {0, 1.2f, 0});
    Object& mouth = object.AddChild("Voice", {0, 1.6f, 0});
    zombie._voice =
        SoundController::Build(mouth, &LoadSettings<Sound::SoundEventRegistry>("sound/zombie_voice"), VoiceRange);
    mouth.Get<AudioSource>()->SetPitch(1 + Sound::DrawForVoice(-VoicePitchSpread, VoicePitchSpread));
    zombie._moans = Sound::TimedSoundPlayer::Build(mouth, *zombie._voice, MoanEvery, Sound::SoundEventType::Idle);
    return zombie;
}

} // namespace sequora
