#include "engine/audio/audio_device.h"

#include "engine/audio/wave.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t MostVoices = 32;
/// The spare channels hold sounds that are dying away.
constexpr std::size_t ChannelCount = MostVoices + 16;
/// The device runs a little behind the frame clock, so a sound this close to its end is left to finish.
constexpr float RingOutTime = 0.12f;
/// OpenAL ramps a change of gain over one mixing period; stopping sooner would click.
constexpr float FadeOutTime = 0.06f;
/// At a distance of 1. A positioned sound is not a point, or one to the side would leave the far ear dead.
constexpr float SourceRadius = 0.6f;

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// With no sound card, ALSA and OpenAL would each print complaints of their own, which the one warning of
/// InstallDefault says better. ALSA is loaded by OpenAL when it looks for a device, so it is reached the same way.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsa);
}

} // namespace

struct AudioDevice::Backend {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;

    static std::unique_ptr<Backend> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto backend = std::make_unique<Backend>();
        backend->Device = device;
        backend->Context = alcCreateContext(device, attributes);
        return backend->Context && alcMakeContextCurrent(backend->Context) ? std::move(backend) : nullptr;
    }

    ~Backend() {
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        alcCloseDevice(Device);
    }
};

void AudioDevice::InstallDefault() {
    QuietenSoundLibraries();
    if (auto backend = Backend::Open(alcOpenDevice(nullptr), nullptr))
        World::Install(std::unique_ptr<AudioDevice>(new AudioDevice(std::move(backend))));
    else
        log::Warning("there is no sound device, so the game runs silent");
}

AudioDevice& AudioDevice::InstallLoopback() {
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             LoopbackRate,
                             0};
    auto backend = Backend::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!backend) throw FatalError("OpenAL has no loopback device");
    return World::Install(std::unique_ptr<AudioDevice>(new AudioDevice(std::move(backend))));
}

AudioDevice::AudioDevice(std::unique_ptr<Backend> backend) : _backend(std::move(backend)), _channels(ChannelCount) {
    // The mixer has already worked out distance and direction.
    alDistanceModel(AL_NONE);
    const ALint bestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    for (Channel& channel : _channels) {
        alGenSources(1, &channel.Source);
        alSourcei(channel.Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(channel.Source, AL_SOURCE_RESAMPLER_SOFT, bestResampler);
        alSourcei(channel.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(channel.Source, AL_SOURCE_RADIUS, SourceRadius);
    }
}

AudioDevice::~AudioDevice() {
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.Source);
    for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void AudioDevice::Present(std::span<const Voice*> voices) {
    if (voices.size() > MostVoices) {
        std::ranges::stable_sort(voices, std::greater(), &Voice::Gain);
        voices = voices.first(MostVoices);
    }
    for (Channel& channel : _channels) {
        if (channel.FadeLeft > 0 && (channel.FadeLeft -= Time::RealDelta()) <= 0) alSourceStop(channel.Source);
        if (channel.VoiceId != 0 && std::ranges::find(voices, channel.VoiceId, &Voice::Id) == voices.end())
            Release(channel);
    }
    for (const Voice* voice : voices) {
        if (const auto held = std::ranges::find(_channels, voice->Id, &Channel::VoiceId); held != _channels.end())
            Follow(*held, *voice);
        else if (Channel* free = FindFreeChannel())
            Begin(*free, *voice);
    }
}

std::vector<Vec2> AudioDevice::Render(int frameCount) {
    std::vector<Vec2> frames(frameCount);
    alcRenderSamplesSOFT(_backend->Device, frames.data(), frameCount);
    return frames;
}

void AudioDevice::Release(Channel& channel) {
    channel.VoiceId = 0;
    if (channel.IsNearItsEnd) return;
    alSourcef(channel.Source, AL_GAIN, 0);
    channel.FadeLeft = FadeOutTime;
}

AudioDevice::Channel* AudioDevice::FindFreeChannel() {
    const auto free = std::ranges::find_if(_channels, [](const Channel& channel) {
        return channel.VoiceId == 0 && channel.FadeLeft <= 0 && !IsSounding(channel.Source);
    });
    return free == _channels.end() ? nullptr : &*free;
}

void AudioDevice::Begin(Channel& channel, const Voice& voice) {
    channel.VoiceId = voice.Id;
    alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.Clip)));
    alSourcef(channel.Source, AL_SEC_OFFSET, voice.Time);
    Follow(channel, voice);
    alSourcePlay(channel.Source);
}

void AudioDevice::Follow(Channel& channel, const Voice& voice) {
    channel.IsNearItsEnd = !voice.IsLooping && voice.Length - voice.Time < RingOutTime;
    alSourcef(channel.Source, AL_GAIN, voice.Gain);
    alSourcef(channel.Source, AL_PITCH, voice.Pitch);
    alSourcei(channel.Source, AL_LOOPING, voice.IsLooping);
    // OpenAL is right-handed: its listener faces -Z.
    alSource3f(channel.Source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip.Name(), AL_NONE);
    if (!isNew) return entry->second;
    if (const std::optional<Wave> wave = Wave::Parse(ReadContent(SoundFile(clip.Name())))) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, wave->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave->Samples.data(),
                     static_cast<ALsizei>(std::span(wave->Samples).size_bytes()), wave->Rate);
    }
    return entry->second;
}

} // namespace engine
