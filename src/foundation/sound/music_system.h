#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class AudioSource;
}

namespace sequora {

/// The game scene's music. It sinks while the player is indoors, and is muted in the pause menu and while the Sound
/// or the Music switch is off.
class MusicSystem final : public engine::Behaviour {
public:
    static MusicSystem& Build(engine::Object& object);

    // For the door of the player's hut.
    void OnPlayerStartsOpenDoorFromOutside() { FadeTo(_insideVolume); }
    void OnDoorClosedAndPlayerOutside() { FadeTo(_outsideVolume); }

private:
    void OnEnable() override;
    void Start() override;

    void FollowSettings();
    void FadeTo(float volume);

    engine::Handle<engine::AudioSource> _musicSource;
    float _outsideVolume = 0.3f;
    float _insideVolume = 0.05f;
    float _changeVolumeDuration = 1;
};

} // namespace sequora
