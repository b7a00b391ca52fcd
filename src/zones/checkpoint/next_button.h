#pragma once

#include "engine/audio/audio_clip.h"
#include "player/interaction/interactable.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace sequora {

struct SaveData;

/// The call button on its post beside the check point. It stands up and glows once the queue is ready for the
/// next call, and sinks when pressed. A press is only its own event: the screen's next button is what calls.
class NextButton final : public Interactable {
public:
    static inline engine::Event<> OnNextButton;

    /// Seconds that the button takes to rise or sink.
    static constexpr float MoveTime = 0.5f;

    /// On the level's NextButton anchor.
    static NextButton& Build(engine::Object& object);

    NextButton() : Interactable(InteractableTypes::NextButton) {}

    InteractionTypes GetInteractionType() const override {
        return _isActive ? InteractionTypes::Next : InteractionTypes::Empty;
    }
    void Interact() override;
    void Enable() override;
    void Disable() override;

private:
    void OnEnable() override;
    void OnReadyToCallNextNPC(float delay);
    void OnLoadSave(SaveData& data);

    engine::Handle<engine::Object> _buttonTransform;
    engine::Handle<engine::Object> _activePoint;
    engine::Handle<engine::Object> _inactivePoint;
    engine::Handle<engine::ParticleSystem> _activeFx;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::AudioClip _pressClip;
};

} // namespace sequora
