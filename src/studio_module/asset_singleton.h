#pragma once

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "studio_module/custom_debug.h"
#include "studio_module/reflected.h"

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>

namespace sequora::studio {

/// A settings asset of the module: made once and shared, and known to handles like a scene object.
class Asset : public engine::Tracked, public Reflected {
public:
    Asset() = default;
    ~Asset() override = default;
};

/// An object tree that an asset names and that is cloned during play.
using TemplateObject = engine::Template<engine::Object>;

/// The module's resources: the settings assets it finds by name in settings/studio/, and the template objects that
/// its code provides, also by name.
class StudioResources final : public engine::Module {
public:
    static StudioResources& Current();

    static std::filesystem::path AssetFile(std::string_view fileName);
    /// Null for a name that no template has.
    const TemplateObject* FindTemplate(std::string_view name) const;
    void AddTemplate(TemplateObject recipe) { _templates.insert_or_assign(recipe.Name, std::move(recipe)); }

    std::map<std::type_index, std::shared_ptr<Asset>> Cache;

private:
    std::map<std::string, TemplateObject, std::less<>> _templates;
    bool _isFilled = false;
};

/// Fills the template objects, in a fixed order.
void RegisterStudioResources(StudioResources& resources);

template <class T = void> class AssetSingleton;

/// `AssetSingleton<>`: what every settings asset of the module derives from.
template <> class AssetSingleton<void> : public Asset {};

namespace detail {
/// Reads settings/studio/NAME.json into the asset; false if there is no such file.
template <class T> bool LoadAsset(T& asset, const std::filesystem::path& file);
} // namespace detail

/// A settings asset that is loaded once from the resources under its class name, or made with its defaults when
/// there is none.
template <class T> class AssetSingleton : public AssetSingleton<> {
public:
    /// The class name without its namespace; also the resource's name.
    static std::string FileName();
    /// For editing tools.
    static std::string DefaultAssetPath() { return "Assets/Resources/" + FileName() + ".asset"; }

    static T& Instance() {
        auto& cached = StudioResources::Current().Cache[typeid(T)];
        if (!cached) {
            auto loaded = std::make_shared<T>();
            if (detail::LoadAsset(*loaded, StudioResources::AssetFile(FileName()))) {
                cached = loaded;
            } else {
                CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
                cached = std::make_shared<T>();
            }
        }
        return static_cast<T&>(*cached);
    }
};

} // namespace sequora::studio

#include "studio_module/asset_singleton_impl.h"
