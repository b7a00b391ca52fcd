#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class AudioSource;
class Collider;
} // namespace engine

namespace sequora {

/// The game scene's music. It sinks while the player is indoors, and is muted in the pause menu and while the Sound
/// or the Music switch is off.
class MusicSystem final : public engine::Behaviour {
public:
    /// `indoors` is the room in which it sinks, about `centre` in the object's space.
    static MusicSystem& Build(engine::Object& object, engine::Vec3 indoors, engine::Vec3 centre = {});

    // As the player comes in and goes out again.
    void OnPlayerStartsOpenDoorFromOutside() { FadeTo(_insideVolume); }
    void OnDoorClosedAndPlayerOutside() { FadeTo(_outsideVolume); }

private:
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void FollowSettings();
    void FadeTo(float volume);

    engine::Handle<engine::AudioSource> _musicSource;
    float _outsideVolume = 0.3f;
    float _insideVolume = 0.05f;
    float _changeVolumeDuration = 1;
};

} // namespace sequora
