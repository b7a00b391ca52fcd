/*
 * Keeps no state of its own: each call reads or sets the world's Mixer, so volume, hold and ears
 * are shared by all listeners.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"

namespace engine {

float AudioListener::Volume() { return World::Get<Mixer>().MasterVolume; }

void AudioListener::SetVolume(float volume) { World::Get<Mixer>().MasterVolume = Clamp01(volume); }

bool AudioListener::IsPaused() { return World::Get<Mixer>().IsHeld; }

void AudioListener::SetPaused(bool isPaused) { World::Get<Mixer>().IsHeld = isPaused; }

void AudioListener::OnEnable() { World::Get<Mixer>().Ears = Owner(); }

} // namespace engine
