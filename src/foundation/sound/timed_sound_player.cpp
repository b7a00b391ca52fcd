/*
 * Plays a character's sound again and again through its sound controller, with a fresh random wait
 * before each one. Build gives each player its own random source, ResetTimer draws the wait, and
 * Update plays once it has passed and draws the next.
 */
#include "foundation/sound/timed_sound_player.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "foundation/sound/sound_controller.h"

using namespace engine;

namespace sequora::Sound {
namespace {

/// Gives each voice of a world a seed of its own.
struct VoiceSeeds final : Module {
    // Seed 0 is taken by Draws, so counting from 1 gives no voice the same seed as the shared
    // source.
    std::uint64_t Next = 1;
    RandomSource Draws{0};
};

} // namespace

float DrawForVoice(float minimum, float maximum) { return World::Get<VoiceSeeds>().Draws.Range(minimum, maximum); }

TimedSoundPlayer& TimedSoundPlayer::Build(Object& object, SoundController& controller, Interval timeToPlay,
                                          SoundEventType type, const SoundEvent* event) {
    auto& player = object.Add<TimedSoundPlayer>();
    player._soundController = controller;
    player._timeToPlay = timeToPlay;
    player._soundEventType = type;
    player._soundEvent = event;
    player._random = RandomSource(World::Get<VoiceSeeds>().Next++);
    return player;
}

void TimedSoundPlayer::ResetTimer() {
    // An interval of 3 to 6 gives a wait of 3, 4 or 5 seconds.
    _randomTime = static_cast<float>(_random.Range(_timeToPlay.Minimum, _timeToPlay.Maximum));
    _startTime = Time::Now();
}

void TimedSoundPlayer::Resume() {
    // A whole new wait is drawn, so time spent paused never makes a sound due at once.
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
