#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace sequora {

class NPC;

/// Answers the moments in a body's clips: footsteps, and the instant at which a blow lands.
class NPCAnimationEventHandler final : public engine::Behaviour {
public:
    /// It hurts the player if the player is within reach.
    static inline engine::Event<NPC&> OnAttackAnimationSignal;

    /// On the body, beside its animator.
    static NPCAnimationEventHandler& Build(engine::Object& object, engine::Animator& animator);

    NPCAnimationEventHandler(engine::Animator& animator, engine::AudioSource& source);

private:
    void OnEnable() override;
    void OnClipEvent(std::string_view name);
    void OnFootstep();
    void OnAttack();

    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::AudioSource> _npcAudioSource;
    std::size_t _footstepNumber = 0;
};

} // namespace sequora
