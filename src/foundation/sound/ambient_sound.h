#pragma once

#include "engine/audio/audio_source.h"

namespace sequora {

/// A loop that belongs to a place, such as the wind or a lamp's hum. It sounds while its object is active, except in
/// the pause menu and while the Sound switch is off.
class AmbientSound final : public engine::Behaviour {
public:
    /// Without a range it is heard everywhere.
    static AmbientSound& Build(engine::Object& object, engine::AudioClip clip,
                               std::optional<engine::AudioRange> range = {}, float volume = 1);

private:
    void OnEnable() override;
    void FollowSettings();

    engine::Handle<engine::AudioSource> _source;
};

} // namespace sequora
