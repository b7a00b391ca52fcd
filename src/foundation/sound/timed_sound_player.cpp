#include "foundation/sound/timed_sound_player.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/sound/sound_controller.h"

using namespace engine;

namespace sequora::Sound {

TimedSoundPlayer& TimedSoundPlayer::Build(Object& object, SoundController& controller, Interval timeToPlay,
                                          SoundEventType type, const SoundEvent* event) {
    auto& player = object.Add<TimedSoundPlayer>();
    player._soundController = controller;
    player._timeToPlay = timeToPlay;
    player._soundEventType = type;
    player._soundEvent = event;
    return player;
}

void TimedSoundPlayer::ResetTimer() {
    _randomTime = static_cast<float>(Random().Range(_timeToPlay.Minimum, _timeToPlay.Maximum));
    _startTime = Time::Now();
}

void TimedSoundPlayer::Resume() {
    _isActive = true;
    ResetTimer();
}

void TimedSoundPlayer::Update() {
    if (!_isActive || Time::Now() - _startTime <= _randomTime) return;
    if (_soundEvent)
        _soundController->PlayEvent(*_soundEvent);
    else
        _soundController->PlayEvent(_soundEventType);
    ResetTimer();
}

} // namespace sequora::Sound
