/*
 * Decides whether a sound event may take over the single audio source, plays its first clip, and
 * cuts looped events off in Update. The current event stays remembered after its clip has run out,
 * so Accepts also asks the source whether it is still playing.
 */
#include "foundation/sound/sound_controller.h"

#include "engine/core/time.h"
#include "foundation/settings/settings.h"

using namespace engine;

namespace sequora {

SoundController& SoundController::Build(Object& object, const Sound::SoundEventRegistry* registry, AudioRange range) {
    auto& controller = object.Add<SoundController>();
    controller._audioSource = object.Add<AudioSource>(AudioSetup{.Range = range});
    controller._soundEventRegistry = registry;
    return controller;
}

void SoundController::PlayEvent(const Sound::SoundEvent& event) {
    if (!Accepts(event)) return;
    _currentEvent = &event;
    _audioSource->SetClip(event._audioClips.empty() ? AudioClip() : event._audioClips.front());
    _audioSource->SetLooping(event.IsLooped);
    _audioSource->Play();
}

void SoundController::PlayEvent(Sound::SoundEventType type) {
    if (!_soundEventRegistry) return;
    if (const Sound::SoundEvent* event = _soundEventRegistry->GetSoundEvent(type)) PlayEvent(*event);
}

void SoundController::Pause() {
    _isActive = false;
    _audioSource->Stop();
}

void SoundController::DisableWithoutInterruption() {
    _isActive = false;
    // Keeps Update counting although the controller is inactive, so a loop is still cut in its
    // time. Nothing clears it, which is why Resume cannot bring new events back.
    _isBreaked = true;
}

void SoundController::Update() {
    // Time stands still during Pause. An event that is not looped ends with its clip and needs no
    // cutting.
    if (!(_isActive || _isBreaked) || !_currentEvent || !_currentEvent->IsLooped) return;
    _timePlayingCurrentEvent += Time::Delta();
    if (_timePlayingCurrentEvent <= _currentEvent->LoopedStopTime) return;
    _audioSource->SetClip({});
    _currentEvent = nullptr;
    _timePlayingCurrentEvent = 0;
}

bool SoundController::Accepts(const Sound::SoundEvent& event) const {
    const Handle<Settings> settings = Settings::Instance();
    if (!_isActive || _isBreaked || !settings || !settings->Sound()) return false;
    if (&event == _currentEvent && event.IsLooped) return false;
    // A tie leaves the playing event alone: priority 2 interrupts 1, but not another 2. A silent
    // source takes either.
    return !_currentEvent || !_audioSource->IsPlaying() || event.Priority > _currentEvent->Priority;
}

} // namespace sequora
