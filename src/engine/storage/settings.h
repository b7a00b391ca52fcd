#pragma once

#include "engine/scene/world.h"
#include "engine/storage/json.h"

#include <map>

namespace engine {

/// Reads a hand-written JSON file strictly: any problem is a FatalError that names the file and the field.
void ReadAuthoredFile(const std::filesystem::path& file, const std::function<void(const JsonIn&)>& read);

template <class T> T ReadAuthoredFile(const std::filesystem::path& file) {
    T value{};
    ReadAuthoredFile(file, [&](const JsonIn& in) { in.Read(value); });
    return value;
}

namespace detail {
template <class T> struct SettingsCache final : Module { std::map<std::string, T, std::less<>> ByName; };
} // namespace detail

/// The settings asset in settings/NAME.json, read once and kept as long as the world. A field that the file leaves
/// out keeps its default. Rules go in the record's `void Check(const JsonIn& in) const`:
///
///     in.Require(MaxHealth >= 1, "MaxHealth", "must be at least 1");
template <class T> const T& LoadSettings(std::string_view name) {
    auto& cache = World::Get<detail::SettingsCache<T>>().ByName;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const auto file = World::Current().Options().SettingsFolder / (std::string(name) + ".json");
    return cache.emplace(name, ReadAuthoredFile<T>(file)).first->second;
}

/// Makes LoadSettings give this value instead of the file's, from now on and to those that already hold it.
template <class T> void OverrideSettings(std::string_view name, T value) {
    World::Get<detail::SettingsCache<T>>().ByName.insert_or_assign(std::string(name), std::move(value));
}

} // namespace engine
