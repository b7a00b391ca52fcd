/*
 * Keeps the list of playbacks that AudioSource's commands add to, pause and erase, and moves it on
 * in the Presentation phase. Run first advances the clocks and drops what has ended; then, if
 * there is an AudioDevice, it works out gain and direction and presents the audible voices. What
 * counts as playing therefore does not depend on a device.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace engine {
namespace {

/// The inverse-distance law, tapered so that it reaches silence at the end of the range.
float Attenuation(AudioRange range, float distance) {
    // With a Min of 0 or more, this also keeps a distance of 0 away from the division below.
    if (distance <= range.Min) return 1;
    if (distance >= range.Max) return 0;
    const float across = InverseLerp(range.Min, range.Max, distance);
    // For a range of 2 to 30 at 16 metres, across is 0.5 and the result 2 / 16 * 0.75, about
    // 0.094.
    return range.Min / distance * (1 - across * across);
}

} // namespace

void Mixer::PlayClip(AudioSource& source) {
    // Without this a second Play would layer the clip over itself instead of restarting it.
    StopClip(source);
    Start(source, source.Clip(), 1, false);
}

void Mixer::PlayOneShot(AudioSource& source, const AudioClip& clip, float volume) { Start(source, clip, volume, true); }

void Mixer::StopClip(const AudioSource& source) {
    std::erase_if(_playbacks,
                  [&](const Playback& playback) { return playback.Source == &source && !playback.IsOneShot; });
}

void Mixer::StopAll(const AudioSource& source) {
    std::erase_if(_playbacks, [&](const Playback& playback) { return playback.Source == &source; });
}

void Mixer::SetPaused(const AudioSource& source, bool isPaused) {
    for (Playback& playback : _playbacks)
        if (playback.Source == &source) playback.IsPaused = isPaused;
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _playbacks, [&](const Playback& playback) { return playback.Source == &source && !playback.IsPaused; });
}

void Mixer::Run(Phase phase) {
    if (phase != Phase::Presentation) return;
    for (Playback& playback : _playbacks) Advance(playback);
    // Advance has already wrapped the looping voices below their length, so only finished ones go.
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.Sound.Time >= playback.Sound.Length; });

    AudioDevice* device = World::Find<AudioDevice>();
    if (!device) return;
    // These pointers lead into _playbacks, so they are gathered anew after the erasing, and the
    // list must not change before Present returns.
    _audible.clear();
    for (Playback& playback : _playbacks) {
        Place(playback);
        if (playback.Sound.Gain > 0) _audible.push_back(&playback.Sound);
    }
    device->Present(_audible);
}

void Mixer::Start(AudioSource& source, const AudioClip& clip, float volume, bool isOneShot) {
    const float length = clip.Length();
    // An empty clip raises no event either, and a length of 0 never reaches the fmod in Advance.
    if (length <= 0) return;
    // Counting up first makes 1 the lowest Id, as the device's channels use 0 for none.
    _playbacks.push_back({{.Id = ++_lastId, .Clip = clip, .Length = length}, source, volume, isOneShot});
    OnPlay.Raise(source, clip, volume);
}

void Mixer::Advance(Playback& playback) const {
    Voice& voice = playback.Sound;
    // Read again each frame, even while paused, so a change on the source reaches sounds already
    // under way.
    voice.Pitch = playback.Source->Pitch();
    voice.IsLooping = !playback.IsOneShot && playback.Source->IsLooping();
    // The frame in which a sound was started passed before it began, so it must not cost the sound its attack.
    if (IsHeld || playback.IsPaused || std::exchange(playback.IsNew, false)) return;
    voice.Time += Time::RealDelta() * voice.Pitch;
    // The remainder keeps the loop in time: 1.03 seconds into a clip of 1 second becomes 0.03.
    if (voice.IsLooping) voice.Time = std::fmod(voice.Time, voice.Length);
}

const Object* Mixer::FindEars() const {
    if (Ears && Ears->IsActive()) return Ears.Get();
    const Camera* camera = Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}

void Mixer::Place(Playback& playback) const {
    const AudioSource& source = *playback.Source;
    Voice& voice = playback.Sound;
    const bool isSilent = IsHeld || playback.IsPaused || source.IsMuted();
    voice.Gain = isSilent ? 0 : MasterVolume * source.Volume() * playback.Volume;
    if (!source.Range()) return;
    Vec3 offset = source.Owner().Position();
    // Without ears the offset stays the world position, as if heard from the origin, unturned.
    if (const Object* ears = FindEars()) offset = glm::inverse(ears->Rotation()) * (offset - ears->Position());
    voice.Gain *= Attenuation(*source.Range(), Length(offset));
    voice.Direction = Normalized(offset);
}

} // namespace engine
