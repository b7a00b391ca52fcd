/*
 * Gives access to the studio's template registry, filled the first time it is asked for, and
 * builds the paths of its JSON files.
 */
#include "studio_module/asset_singleton.h"

namespace sequora::studio {

StudioResources& StudioResources::Current() {
    StudioResources& resources = engine::World::Get<StudioResources>();
    // The flag is set before registering, so a call to Current from inside the registration does
    // not start it again.
    if (!std::exchange(resources._isFilled, true)) RegisterStudioResources(resources);
    return resources;
}

std::filesystem::path StudioResources::AssetFile(std::string_view fileName) {
    return engine::World::Current().Options().SettingsFolder / "studio" / (std::string(fileName) + ".json");
}

const TemplateObject* StudioResources::FindTemplate(std::string_view name) const {
    const auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : &found->second;
}

} // namespace sequora::studio
