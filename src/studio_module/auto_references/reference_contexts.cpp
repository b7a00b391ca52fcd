/*
 * Tracks the contexts that exist and turns the type records and member names they store into the
 * pointers that injection works with. Adding or removing a context changes the list first and then
 * raises the matching event, to which AutoReferencesManager responds by asking the context for its
 * data. That data is put together anew at each request, with member names looked up on the
 * target's own type.
 */
#include "studio_module/auto_references/reference_contexts.h"

#include <algorithm>

namespace sequora::studio {
namespace {

struct ContextList final : engine::Module {
    std::vector<IContext*> Contexts;
};

// Gives one entry for each path, in the same order, with null for a name not found. The pointers
// lead into the types' own member vectors, so those must not grow or move while results are in
// use. `members` selects the fields or the properties to search.
std::vector<const MemberInfo*> Find(const TypeInfo& type, const std::vector<std::string>& paths,
                                    std::vector<MemberInfo> TypeInfo::*members) {
    std::vector<const MemberInfo*> found;
    for (const std::string& path : paths) {
        const MemberInfo* match = nullptr;
        // The nearest level wins: a member of the type hides one of the same name on an ancestor.
        // The break leaves just the inner loop, and the test of `match` ends the outer one.
        for (const TypeInfo* level = &type; level && !match; level = level->Base)
            for (const MemberInfo& member : level->*members)
                if (member.Name == path) {
                    match = &member;
                    break;
                }
        found.push_back(match);
    }
    return found;
}

} // namespace

// Members are appended without a check for repeats, so the containers in the map should hold only
// what was listed for their own type. A null base type adds nothing.
void TargetMembersContainer::AddBaseTypeMembers(
    const TypeInfo* baseType, const std::vector<std::pair<const TypeInfo*, TargetMembersContainer>>& map) {
    for (const TypeInfo* level = baseType; level; level = level->Base)
        for (const auto& [type, container] : map)
            if (type == level) {
                FieldInfos.insert(FieldInfos.end(), container.FieldInfos.begin(), container.FieldInfos.end());
                PropertyInfos.insert(PropertyInfos.end(), container.PropertyInfos.begin(),
                                     container.PropertyInfos.end());
            }
}

void ContextHandler::Add(IContext& context) {
    auto& list = engine::World::Get<ContextList>().Contexts;
    if (std::ranges::find(list, &context) != list.end()) return;
    list.push_back(&context);
    // By now the context is in the list, so a handler that reads the current contexts finds it
    // there.
    OnAddContext.Raise(context);
}

void ContextHandler::Remove(IContext& context) {
    // With no list there is nothing to take out, and no event is raised.
    if (engine::World::Find<ContextList>() == nullptr) return;
    auto& list = engine::World::Get<ContextList>().Contexts;
    const auto found = std::ranges::find(list, &context);
    if (found == list.end()) return;
    list.erase(found);
    // Handlers still ask the context for its sources and targets in order to undo them, so it must
    // be fully alive at this point.
    OnRemoveContext.Raise(context);
}

// The caller gets a copy, so contexts may come and go while it loops. The pointers in it do not
// own their contexts.
std::vector<IContext*> ContextHandler::GetCurrentContexts() { return engine::World::Get<ContextList>().Contexts; }

SerializedSource::SerializedSource(ObjectRef source, const std::vector<const TypeInfo*>& types) : sourceObject(source) {
    for (const TypeInfo* type : types) SourceTypes.emplace_back(*type);
}

SerializedTarget::SerializedTarget(ObjectRef target, const TargetMembersContainer& container)
    : targetObject(target), fieldPaths(SerializedTypeConverter::GetPaths(container.FieldInfos)),
      propertyPaths(SerializedTypeConverter::GetPaths(container.PropertyInfos)) {}

std::vector<const MemberInfo*> SerializedTypeConverter::GetFieldInfos(const TypeInfo& type,
                                                                      const std::vector<std::string>& paths) {
    return Find(type, paths, &TypeInfo::Fields);
}

std::vector<const MemberInfo*> SerializedTypeConverter::GetPropertyInfos(const TypeInfo& type,
                                                                         const std::vector<std::string>& paths) {
    return Find(type, paths, &TypeInfo::Properties);
}

// A null member gives an empty path, which keeps positions aligned. The declaring type is not
// stored, so a later lookup by name settles on the nearest match.
std::vector<std::string> SerializedTypeConverter::GetPaths(const std::vector<const MemberInfo*>& members) {
    std::vector<std::string> paths;
    for (const MemberInfo* member : members) paths.push_back(member ? member->Name : std::string());
    return paths;
}

std::vector<SourceData> detail::SourcesOf(const std::vector<SerializedSource>& sources) {
    std::vector<SourceData> data;
    for (const SerializedSource& source : sources) {
        // The reference stays valid because nothing more is added to `data` until the inner loop
        // is done.
        SourceData& entry = data.emplace_back(SourceData{source.sourceObject, {}});
        for (const SerializedType& type : source.SourceTypes) entry.SourceObjectTypes.push_back(type.Type());
    }
    return data;
}

std::vector<TargetData> detail::TargetsOf(const std::vector<SerializedTarget>& targets) {
    std::vector<TargetData> data;
    for (const SerializedTarget& target : targets) {
        // A target that is gone has no type to look its members up on, but its identity still counts.
        Reflected* object = target.targetObject.Get();
        if (!object) {
            data.push_back({target.targetObject, {}});
            continue;
        }
        // The lookup starts from the type the object reports for itself, so members that a derived
        // class adds can be named as well.
        const TypeInfo& type = object->GetType();
        data.push_back({target.targetObject,
                        {SerializedTypeConverter::GetFieldInfos(type, target.fieldPaths),
                         SerializedTypeConverter::GetPropertyInfos(type, target.propertyPaths)}});
    }
    return data;
}

} // namespace sequora::studio
