/*
 * Turns the named events of an animator's clips into footstep sounds and the static attack signal,
 * playing the steps through an audio source that Build adds to the same object.
 */
#include "npc/motion/npc_animation_event_handler.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_system.h"
#include "npc/npc.h"

namespace sequora {
namespace {

constexpr float FootstepVolume = 0.5f;

} // namespace

NPCAnimationEventHandler::NPCAnimationEventHandler(engine::Animator& animator, engine::AudioSource& source)
    : _animator(animator), _npcAudioSource(source) {}

NPCAnimationEventHandler& NPCAnimationEventHandler::Build(engine::Object& object, engine::Animator& animator) {
    engine::AudioSource& steps =
        object.Add<engine::AudioSource>(engine::AudioSetup{.Range = engine::AudioRange{1, 14}});
    return object.Add<NPCAnimationEventHandler>(animator, steps);
}

void NPCAnimationEventHandler::OnEnable() { Listen(_animator->OnClipEvent, &NPCAnimationEventHandler::OnClipEvent); }

void NPCAnimationEventHandler::OnClipEvent(std::string_view name) {
    if (name == "OnFootstep") OnFootstep();
    if (name == "OnAttack") OnAttack();
}

void NPCAnimationEventHandler::OnFootstep() {
    const engine::Handle<SoundSystem> sound = SoundSystem::Instance();
    // The check for an empty list also keeps the remainder below from dividing by zero.
    if (!sound || !sound->IsActive() || sound->NPCFootsteps().empty()) return;
    const engine::AudioClips& steps = sound->NPCFootsteps();
    _npcAudioSource->PlayOneShot(steps[_footstepNumber % steps.size()], FootstepVolume);
    // Takes the clips in turn: with three of them 0, 1, 2, 0.
    _footstepNumber = (_footstepNumber + 1) % steps.size();
}

void NPCAnimationEventHandler::OnAttack() {
    // The NPC is looked for up the hierarchy from the body; without one no signal is raised.
    if (NPC* npc = Owner().GetInParents<NPC>()) OnAttackAnimationSignal.Raise(*npc);
}

} // namespace sequora
