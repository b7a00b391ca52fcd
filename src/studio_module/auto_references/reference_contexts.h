#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "studio_module/asset_singleton.h"
#include "studio_module/auto_references/serialized_type.h"
#include "studio_module/serializable_list.h"

#include <vector>

namespace sequora::studio {

/// A scene or asset object, as reference injection keeps it: it reads as none once the object is destroyed.
struct ObjectRef {
    engine::Handle<engine::Tracked> Life;
    Reflected* Object = nullptr;

    template <class T> static ObjectRef To(T& object) {
        return {engine::Handle<engine::Tracked>(static_cast<engine::Tracked&>(object)), &object};
    }
    Reflected* Get() const { return Life ? Object : nullptr; }
    bool IsSame(const ObjectRef& other) const { return Object == other.Object; }
};

/// The members of a target that are to be filled; an entry is null for a name that the target's type lacks.
struct TargetMembersContainer {
    TargetMembersContainer() = default;
    TargetMembersContainer(std::vector<const MemberInfo*> fields, std::vector<const MemberInfo*> properties)
        : FieldInfos(std::move(fields)), PropertyInfos(std::move(properties)) {}

    /// Adds the members listed for each ancestor of `baseType` that the map holds, nearest first.
    void AddBaseTypeMembers(const TypeInfo* baseType,
                            const std::vector<std::pair<const TypeInfo*, TargetMembersContainer>>& map);

    std::vector<const MemberInfo*> FieldInfos;
    std::vector<const MemberInfo*> PropertyInfos;
};

struct SourceData {
    ObjectRef SourceObject;
    std::vector<const TypeInfo*> SourceObjectTypes;
};

struct TargetData {
    ObjectRef TargetObject;
    TargetMembersContainer TargetMembers;
};

/// A list of objects offered as sources under types, and of targets with the members they want filled.
class IContext {
public:
    virtual ~IContext() = default;
    virtual std::vector<SourceData> GetSourcesData() const = 0;
    virtual std::vector<TargetData> GetTargetsData() const = 0;
};

/// The contexts that exist now, in the order they came.
class ContextHandler {
public:
    static inline engine::Event<IContext&> OnAddContext;
    static inline engine::Event<IContext&> OnRemoveContext;

    /// A context that is there already changes nothing.
    static void Add(IContext& context);
    static void Remove(IContext& context);
    static std::vector<IContext*> GetCurrentContexts();
};

struct SerializedSource {
    SerializedSource() = default;
    SerializedSource(ObjectRef source, const std::vector<const TypeInfo*>& types);

    ObjectRef sourceObject;
    std::vector<SerializedType> SourceTypes;
};

struct SerializedTarget {
    SerializedTarget() = default;
    SerializedTarget(ObjectRef target, const TargetMembersContainer& container);

    ObjectRef targetObject;
    std::vector<std::string> fieldPaths;
    std::vector<std::string> propertyPaths;
};

/// Finds members by name on a type or its ancestors.
namespace SerializedTypeConverter {
std::vector<const MemberInfo*> GetFieldInfos(const TypeInfo& type, const std::vector<std::string>& paths);
std::vector<const MemberInfo*> GetPropertyInfos(const TypeInfo& type, const std::vector<std::string>& paths);
std::vector<std::string> GetPaths(const std::vector<const MemberInfo*>& members);
} // namespace SerializedTypeConverter

namespace detail {
std::vector<SourceData> SourcesOf(const std::vector<SerializedSource>& sources);
std::vector<TargetData> TargetsOf(const std::vector<SerializedTarget>& targets);
} // namespace detail

/// A context on a scene object: it is known while the object lives.
class SceneReferencesContext final : public engine::Behaviour, public IContext {
public:
    std::vector<SourceData> GetSourcesData() const override { return detail::SourcesOf(sources); }
    std::vector<TargetData> GetTargetsData() const override { return detail::TargetsOf(targets); }

    std::vector<SerializedSource> sources;
    std::vector<SerializedTarget> targets;

private:
    void Awake() override { ContextHandler::Add(*this); }
    void OnDestroy() override { ContextHandler::Remove(*this); }
};

/// A context in a settings asset: it is known while the asset is enabled, that is loaded.
class AssetReferencesContext final : public Asset, public IContext {
public:
    STUDIO_REFLECTED(AssetReferencesContext)

    void OnEnable() { ContextHandler::Add(*this); }
    void OnDisable() { ContextHandler::Remove(*this); }

    std::vector<SourceData> GetSourcesData() const override { return detail::SourcesOf(sources); }
    std::vector<TargetData> GetTargetsData() const override { return detail::TargetsOf(targets); }

    std::vector<SerializedSource> sources;
    std::vector<SerializedTarget> targets;
};

} // namespace sequora::studio
