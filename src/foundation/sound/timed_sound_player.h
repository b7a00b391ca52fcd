#pragma once

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "foundation/sound/sound_event.h"

namespace sequora {
class SoundController;
}

namespace sequora::Sound {

/// A draw for what is only heard, such as a voice's pitch, from a source apart from the game's.
float DrawForVoice(float minimum, float maximum);

/// Makes a character utter something every now and then, such as a zombie's moan.
class TimedSoundPlayer final : public engine::Behaviour {
public:
    /// Whole seconds, the maximum excluded.
    struct Interval {
        int Minimum = 0;
        int Maximum = 0;
    };

    /// Plays `event` if there is one, and otherwise the controller's event of that type.
    static TimedSoundPlayer& Build(engine::Object& object, SoundController& controller, Interval timeToPlay,
                                   SoundEventType type, const SoundEvent* event = nullptr);

    /// Begins a new random wait.
    void ResetTimer();
    void Pause() { _isActive = false; }
    void Resume();

private:
    void Start() override { ResetTimer(); }
    void Update() override;

    engine::Handle<SoundController> _soundController;
    const SoundEvent* _soundEvent = nullptr;
    SoundEventType _soundEventType = SoundEventType::Undefined;
    Interval _timeToPlay;
    /// Its own, so that a voice never changes what the game draws.
    engine::RandomSource _random;
    float _randomTime = 0;
    float _startTime = 0;
    bool _isActive = true;
};

} // namespace sequora::Sound
