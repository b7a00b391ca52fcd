/*
 * Holds the settings of a sound and passes its commands to the world's Mixer, which keeps the
 * playbacks and reads pitch, volume and range back from the source. Starting a sound needs a
 * running source; stopping and pausing do not.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 3;

} // namespace

void AudioSource::SetClip(AudioClip clip) {
    // The same clip plays on undisturbed. Another one ends only the clip, since StopClip spares
    // the one-shots.
    if (clip == _setup.Clip) return;
    World::Get<Mixer>().StopClip(*this);
    _setup.Clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch) { _pitch = Clamp(pitch, LowestPitch, HighestPitch); }

void AudioSource::Play() {
    if (IsRunning()) World::Get<Mixer>().PlayClip(*this);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (IsRunning()) World::Get<Mixer>().PlayOneShot(*this, clip, Clamp01(volume));
}

void AudioSource::Stop() { World::Get<Mixer>().StopAll(*this); }

void AudioSource::Pause() { World::Get<Mixer>().SetPaused(*this, true); }

void AudioSource::Resume() { World::Get<Mixer>().SetPaused(*this, false); }

bool AudioSource::IsPlaying() const { return World::Get<Mixer>().IsPlaying(*this); }

void AudioSource::OnEnable() {
    if (_setup.PlaysOnEnable) Play();
}

} // namespace engine
