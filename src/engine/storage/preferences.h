#pragma once

#include "engine/scene/world.h"
#include "engine/storage/safe_file.h"

#include <map>
#include <variant>

namespace engine {

/// Small values by key in preferences.json, beside the save. Changes are handed to the file's writer thread at the
/// end of their frame.
/// Asking for a value as another type than it was stored with gives the fallback.
class Preferences final : public Module {
public:
    static Preferences& Current() { return World::Get<Preferences>(); }
    Preferences();
    ~Preferences() override { Save(); }

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes any changes now. False if the disk refused; they go out with the next change.
    bool Save();
    /// Hands any changes to the file's writer thread now, so that no frame waits for the disk.
    void SaveLater();

private:
    using Value = std::variant<int, float, std::string>;

    void Run(Phase phase) override;
    void Set(std::string_view key, Value value);
    template <class T> T Get(std::string_view key, T fallback) const;
    std::string Text() const;

    SafeFile _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _hasChanged = false;
};

} // namespace engine
