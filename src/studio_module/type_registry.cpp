/*
 * Fills the registry on first use, looks types up and decides whether one type can stand in for
 * another. Lookups scan in registration order, so the earliest match wins.
 */
#include "studio_module/type_registry.h"

#include <algorithm>
#include <utility>

namespace sequora::studio {

bool TypeInfo::IsAssignableFrom(const TypeInfo& other) const {
    for (const TypeInfo* type = &other; type; type = type->Base) {
        if (type == this) return true;
        // The recursion also climbs the bases and interfaces of each interface, so indirect
        // implementation counts.
        if (std::ranges::any_of(type->Interfaces, [&](const TypeInfo* face) { return IsAssignableFrom(*face); }))
            return true;
    }
    return false;
}

TypeRegistry& TypeRegistry::Current() {
    TypeRegistry& registry = engine::World::Get<TypeRegistry>();
    // The flag is set before filling, so registration code that calls Current() again does not
    // start a second fill.
    if (!std::exchange(registry._isFilled, true)) RegisterStudioTypes(registry);
    return registry;
}

// Each TypeInfo has its own allocation, so pointers to it survive growth of the vector.
TypeInfo& TypeRegistry::Add(TypeInfo type) { return *_types.emplace_back(std::make_unique<TypeInfo>(std::move(type))); }

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) const {
    for (const auto& type : _types)
        if (type->FullName == fullName) return type.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByQualifiedName(std::string_view qualifiedName) const {
    for (const auto& type : _types)
        if (type->QualifiedName() == qualifiedName) return type.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::FindNative(std::type_index native) const {
    for (const auto& type : _types)
        if (type->Native == native) return type.get();
    return nullptr;
}

} // namespace sequora::studio
