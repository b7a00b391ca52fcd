/*
 * Finds the takes of a sound, measures its length on demand and checks its name when settings are
 * read.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/wave.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

#include <unordered_map>

namespace engine {
namespace {

struct ClipLengths final : Module {
    std::unordered_map<std::string, float> ByName;
};

float Measure(const std::string& name) {
    const std::optional<float> seconds = Wave::SecondsIn(World::Current().Options().ContentFolder / SoundFile(name));
    if (!seconds) log::Error("the sound \"{}\" is missing or damaged", name);
    return seconds.value_or(0);
}

} // namespace

AudioClips AudioClip::Variants(std::string_view name) {
    AudioClips clips;
    // Numbering starts at 1 and ends at the first gap: with _1, _2 and _4 baked, only two takes
    // are found.
    const auto next = [&] { return fmt::format("{}_{}", name, clips.size() + 1); };
    while (HasContent(SoundFile(next()))) clips.emplace_back(next());
    if (clips.empty()) log::Error("the sound \"{}\" has no variants", name);
    return clips;
}

float AudioClip::Length() const {
    if (_name.empty()) return 0;
    const auto [entry, isNew] = World::Get<ClipLengths>().ByName.try_emplace(_name);
    // The result is kept even when measuring fails, so a missing sound logs its error once and
    // then stays at 0.
    if (isNew) entry->second = Measure(_name);
    return entry->second;
}

void AudioClip::ReadFrom(const JsonIn& in) {
    if (in.Read(_name) && *this && !HasContent(SoundFile(_name))) in.Fail("\"" + _name + "\" is not a baked sound");
}

void AudioClip::WriteTo(JsonOut out) const { out.Write(_name); }

} // namespace engine
