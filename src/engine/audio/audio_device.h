#pragma once

#include "engine/audio/voice.h"
#include "engine/scene/world.h"

#include <span>
#include <unordered_map>

namespace engine {

/// Makes the mixer's voices heard, through OpenAL. Only the app installs one: without it the game runs silent.
class AudioDevice final : public Module {
public:
    static constexpr int LoopbackRate = 44100;

    /// Installs the system's default device. If there is none, it logs a warning and installs nothing.
    static void InstallDefault();
    /// Installs a device that sounds only through Render, for tests.
    static AudioDevice& InstallLoopback();
    ~AudioDevice() override;

    /// Plays exactly these voices. If they outnumber the channels, the quietest go unheard.
    void Present(std::span<const Voice*> voices);
    /// The next frames of a loopback device, as left and right.
    std::vector<Vec2> Render(int frameCount);

private:
    struct Backend;
    struct Channel {
        unsigned Source = 0;
        std::uint64_t VoiceId = 0; ///< 0 while it is free or dying away.
        bool IsNearItsEnd = false;
        float FadeLeft = 0; ///< Seconds until a channel that was cut short is stopped.
    };

    explicit AudioDevice(std::unique_ptr<Backend> backend);

    void Release(Channel& channel);
    Channel* FindFreeChannel();
    void Begin(Channel& channel, const Voice& voice);
    void Follow(Channel& channel, const Voice& voice);
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Backend> _backend;
    std::vector<Channel> _channels;
    std::unordered_map<std::string, unsigned> _buffers;
};

} // namespace engine
