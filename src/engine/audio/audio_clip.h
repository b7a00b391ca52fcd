#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonIn;
class JsonOut;

/// Names a baked sound, such as "ui/click". It is cheap to copy, loads nothing until it is played, and is written
/// in a settings file as that name. An empty clip means "no sound"; a name that was never baked is a logged error.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(const char* name) : _name(name) {}
    explicit AudioClip(std::string name) : _name(std::move(name)) {}

    /// Every take of a recipe that has variants: "steps/dirt" gives "steps/dirt_1", "steps/dirt_2" and so on.
    static std::vector<AudioClip> Variants(std::string_view name);

    const std::string& Name() const { return _name; }
    /// In seconds; 0 for an empty or missing clip.
    float Length() const;

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// Fails for a name that was never baked.
    void ReadFrom(const JsonIn& in);
    void WriteTo(JsonOut out) const;

private:
    std::string _name;
};

using AudioClips = std::vector<AudioClip>;

} // namespace engine
