/*
 * Holds the data from which tools prepare contexts, with types kept as serialized type records and
 * members as names. ReferencesMap exposes these lists for filling and resolves them into pointers
 * when queried. Results are cached at the first query and not renewed, so the lists have to be
 * complete by then. Two shared singleton assets hold the collections of maps and of asset
 * contexts.
 */
#pragma once

#include "studio_module/asset_singleton.h"
#include "studio_module/auto_references/reference_contexts.h"
#include "studio_module/serializable_list.h"

#include <set>
#include <vector>

namespace sequora::studio {

// The members to fill on one target type. Fields and properties are looked up separately, so a
// property named among the fields is not found and gives a null entry.
struct SerializedTargetInfo {
    SerializedTargetInfo() = default;
    SerializedTargetInfo(const TypeInfo& type, std::vector<std::string> fields, std::vector<std::string> properties)
        : targetObjectType(type), fieldsPaths(std::move(fields)), propertiesPaths(std::move(properties)) {}

    SerializedType targetObjectType;
    std::vector<std::string> fieldsPaths;
    std::vector<std::string> propertiesPaths;
};

// Pairs an interface with the type to use for it by default. The interface acts as the key when
// the map is built.
struct SerializedDefaultContainer {
    SerializedDefaultContainer() = default;
    SerializedDefaultContainer(const TypeInfo& key, const TypeInfo& value)
        : defaultInterface(key), defaultType(value) {}
    const TypeInfo* GetInterface() const { return defaultInterface.Type(); }
    const TypeInfo* GetType() const { return defaultType.Type(); }

    SerializedType defaultInterface;
    SerializedType defaultType;
};

/// A member named by its declaring type and its name.
struct SerializedInjectField {
    // The declaring type is stored, not the type the field was reached through, because
    // GetFieldInfo does not search ancestors. It must not be null.
    explicit SerializedInjectField(const MemberInfo& field) : type(*field.DeclaringType), path(field.Name) {}
    const MemberInfo* GetFieldInfo() const;

    SerializedType type;
    std::string path;
};

// Works like SerializedInjectField, but its name is looked up among the properties, so the two
// cannot stand in for each other.
struct SerializedInjectProperty {
    explicit SerializedInjectProperty(const MemberInfo& property)
        : type(*property.DeclaringType), path(property.Name) {}
    const MemberInfo* GetPropertyInfo() const;

    SerializedType type;
    std::string path;
};

/// For the tools that prepare contexts: which types are used, offered and filled, and with which members.
class ReferencesMap final : public Asset {
public:
    STUDIO_REFLECTED(ReferencesMap)

    const std::vector<const TypeInfo*>& CashedUsingTypes();
    /// Built anew at every read; two entries for one interface are an error.
    std::vector<std::pair<const TypeInfo*, const TypeInfo*>> DefaultContainers() const;
    /// A listed type also gets the members of its listed ancestors, after its own.
    const std::vector<std::pair<const TypeInfo*, TargetMembersContainer>>& CashedTargetsDictionary();
    bool IsSource(const TypeInfo& type);
    bool IsTarget(const TypeInfo& type);
    // False for a type that is not listed itself, even if an ancestor is.
    bool TryGetFieldInfos(const TypeInfo& type, TargetMembersContainer& container);

    std::vector<SerializedType> usingTypes;
    std::vector<SerializedType> sourcesTypes;
    // One entry for each type: a second one makes building the target table throw. The order of
    // entries does not affect which inherited members a type receives.
    std::vector<SerializedTargetInfo> targetsInfos;
    std::vector<SerializedDefaultContainer> defaultContainers;

private:
    // Optional, so that an empty result still counts as built and is not worked out again.
    std::optional<std::vector<const TypeInfo*>> cashedUsingTypes;
    std::optional<std::set<const TypeInfo*>> cashedSourcesTypesHash;
    std::optional<std::set<const TypeInfo*>> cashedTargetsTypesHash;
    // Callers receive references to this table, so they must not outlive the map.
    std::optional<std::vector<std::pair<const TypeInfo*, TargetMembersContainer>>> cashedTargetsDictionary;
};

class ReferencesMapContainer final : public AssetSingleton<ReferencesMapContainer> {
public:
    STUDIO_REFLECTED(ReferencesMapContainer)
    static constexpr const char* DEFAULT_NAME = "DefaultReferencesMap";
    SerializableList<std::shared_ptr<ReferencesMap>> maps;
};

class AssetReferencesContextContainer final : public AssetSingleton<AssetReferencesContextContainer> {
public:
    STUDIO_REFLECTED(AssetReferencesContextContainer)
    static constexpr const char* DEFAULT_CONTEXT_NAME = "DefaultAssetReferencesContext";
    static constexpr const char* MAP_FIELD_NAME = "map";
    static constexpr const char* DEFAULT_MAP_NAME = "DefaultReferencesMap";
    // Being held here does not make a context current; that takes a call to its OnEnable.
    SerializableList<std::shared_ptr<AssetReferencesContext>> contexts;
};

} // namespace sequora::studio
