/*
 * Keeps a map of small values in memory and mirrors it to one JSON file through SafeFile. The
 * constructor fills the map, the getters read only from it, and the changing methods raise
 * _hasChanged. Save or SaveLater lowers that flag and writes the whole map, not just the changed
 * entries.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

namespace engine {

Preferences::Preferences() : _file(World::Current().Options().DataFolder / "preferences.json") {
    _file.Read([this](std::string_view text) {
        // Exceptions are off, so a broken text gives a value that is no object; returning false
        // then makes SafeFile try the backup.
        const Json document = Json::parse(text, nullptr, false);
        if (!document.is_object()) return false;
        for (auto entry = document.begin(); entry != document.end(); ++entry) {
            // The number's form keeps its type: a float 2 is stored as 2.0 and comes back as a
            // float. Other kinds, such as lists, are passed over.
            if (entry->is_number_integer()) _values[entry.key()] = entry->get<int>();
            if (entry->is_number_float()) _values[entry.key()] = entry->get<float>();
            if (entry->is_string()) _values[entry.key()] = entry->get<std::string>();
        }
        return true;
    });
}

template <class T> T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    // get_if gives null when the stored type is another one.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The type counts too, so 1 and 1.0f differ.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _hasChanged = true;
}

void Preferences::DeleteKey(std::string_view key) { _hasChanged |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    _values.clear();
    _hasChanged = true;
}

std::string Preferences::Text() const {
    const auto write = [this](JsonOut out) {
        out.BeginObject();
        for (const auto& entry : _values)
            std::visit([&](const auto& value) { out.Member(entry.first).Write(value); }, entry.second);
    };
    return WriteJsonText(write, 2) + "\n";
}

bool Preferences::Save() {
    // With no new changes, the answer is how the last write handed over went.
    if (!std::exchange(_hasChanged, false)) return _file.Finish();
    return _file.Write(Text());
}

void Preferences::SaveLater() {
    if (std::exchange(_hasChanged, false)) _file.WriteLater(Text());
}

void Preferences::Run(Phase phase) {
    if (phase == Phase::Draw) SaveLater();
    // Warnings from the writer thread are collected here, once per frame, and logged on this
    // thread.
    if (phase == Phase::Input) _file.Report();
}

} // namespace engine
