#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace engine {
class AudioSource;
class HingeJoint;
class RigidBody;
} // namespace engine

namespace sequora {

/// A door leaf on a sprung hinge, which whoever walks into it pushes open and which swings back by itself. It creaks
/// when it is swung hard, through its clips in turn, at most once in a while.
class HingeDoor final : public engine::Behaviour {
public:
    /// Radians a second about the hinge above which the door creaks.
    static constexpr float ForceLimit = 2;
    /// Seconds of game time between two creaks.
    static constexpr float SoundDelay = 2;
    static constexpr float CreakVolume = 0.7f;

    /// `object` is the leaf, with its body and its hinge. Angles are local Euler angles.
    static HingeDoor& Build(engine::Object& object, engine::AudioClips creaks, engine::Vec3 openAngle,
                            engine::Vec3 closeAngle);

    /// Free to swing, and sprung back to rest.
    void SetOpenState();
    /// Held shut: it swings no more.
    void SetClosedState();
    /// The clip of the next creak.
    int NextCreak() const { return _lastDoorSoundNumber; }

private:
    void Start() override;
    void Update() override;

    engine::Handle<engine::RigidBody> _rb;
    engine::Handle<engine::HingeJoint> _joint;
    engine::Handle<engine::AudioSource> _source;
    engine::AudioClips _doorSounds;
    engine::Vec3 _openAngle{0};
    engine::Vec3 _closeAngle{0};
    float _lastSoundTime = -SoundDelay;
    int _lastDoorSoundNumber = 0;
};

} // namespace sequora
