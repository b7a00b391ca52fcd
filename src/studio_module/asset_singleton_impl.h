/*
 * Supplies the class name and the file reading behind AssetSingleton's Instance(), with the name
 * also deciding which file is read.
 */
#pragma once

#include "engine/storage/settings.h"
#include "studio_module/type_registry.h"

namespace sequora::studio {

template <class T> std::string AssetSingleton<T>::FileName() { return TypeRegistry::Current().Of<T>().Name; }

template <class T> bool detail::LoadAsset(T& asset, const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return false;
    // A type that is neither a record nor has ReadFrom is left at its defaults, and the load still
    // counts as successful.
    if constexpr (engine::Record<T> || requires(const engine::JsonIn& in) { asset.ReadFrom(in); })
        engine::ReadAuthoredFile(file, [&](const engine::JsonIn& in) { in.Read(asset); });
    return true;
}

} // namespace sequora::studio
