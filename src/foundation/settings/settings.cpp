/*
 * Fetches the settings from the live record at every call, keeping no copy.
 */
#include "foundation/settings/settings.h"

#include "foundation/save/save_system.h"

namespace sequora {

SettingsData& Settings::Stored() { return SaveSystem::Settings(); }

} // namespace sequora
