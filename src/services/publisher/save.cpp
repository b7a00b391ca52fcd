/*
 * Passes each read and write straight to the engine's current preferences, with no cache in
 * between. Each setter also asks for a save, so callers have no separate step to remember.
 */
#include "services/publisher/save.h"

#include "engine/storage/preferences.h"

using engine::Preferences;

namespace sequora::publisher {
namespace {

// Shared by the three setters; a new setter has to call it as well, or its value waits for some
// other write to request the save.
void Flush() { Preferences::Current().SaveLater(); }

} // namespace

void PreferencesSave::SetInt(const std::string& key, int value) {
    Preferences::Current().SetInt(key, value);
    Flush();
}

void PreferencesSave::SetFloat(const std::string& key, float value) {
    Preferences::Current().SetFloat(key, value);
    Flush();
}

void PreferencesSave::SetString(const std::string& key, const std::string& value) {
    Preferences::Current().SetString(key, value);
    Flush();
}

int PreferencesSave::GetInt(const std::string& key, int defaultValue) const {
    return Preferences::Current().GetInt(key, defaultValue);
}

float PreferencesSave::GetFloat(const std::string& key, float defaultValue) const {
    return Preferences::Current().GetFloat(key, defaultValue);
}

std::string PreferencesSave::GetString(const std::string& key, const std::string& defaultValue) const {
    return Preferences::Current().GetString(key, defaultValue);
}

bool PreferencesSave::HasKey(const std::string& key) const { return Preferences::Current().HasKey(key); }

// The static is made on the first call and lives until the program ends, so the returned reference
// can be kept.
ISave& Save::Implementation() {
    // It keeps nothing of its own: the preferences belong to the world.
    static PreferencesSave implementation;
    return implementation;
}

} // namespace sequora::publisher
