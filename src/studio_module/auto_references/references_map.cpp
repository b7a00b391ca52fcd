/*
 * Turns the names stored in a references map into type and member pointers and answers questions
 * about them. The lists of used, source and target types are each resolved once and then reused,
 * while the default containers are resolved at each call. The table of targets is the base for
 * both IsTarget and TryGetFieldInfos, so either of them may be the call that builds it.
 */
#include "studio_module/auto_references/references_map.h"

#include <stdexcept>

namespace sequora::studio {
namespace {

// Looks at this one type and not at its ancestors, which is enough because the stored type is the
// one that declares the member. An unresolved type gives null.
const MemberInfo* Named(const TypeInfo* type, const std::string& path, std::vector<MemberInfo> TypeInfo::*members) {
    if (!type) return nullptr;
    for (const MemberInfo& member : type->*members)
        if (member.Name == path) return &member;
    return nullptr;
}

} // namespace

const MemberInfo* SerializedInjectField::GetFieldInfo() const { return Named(type.Type(), path, &TypeInfo::Fields); }
const MemberInfo* SerializedInjectProperty::GetPropertyInfo() const {
    return Named(type.Type(), path, &TypeInfo::Properties);
}

const std::vector<const TypeInfo*>& ReferencesMap::CashedUsingTypes() {
    if (!cashedUsingTypes) {
        cashedUsingTypes.emplace();
        for (const SerializedType& type : usingTypes) cashedUsingTypes->push_back(type.Type());
    }
    return *cashedUsingTypes;
}

std::vector<std::pair<const TypeInfo*, const TypeInfo*>> ReferencesMap::DefaultContainers() const {
    std::vector<std::pair<const TypeInfo*, const TypeInfo*>> map;
    for (const SerializedDefaultContainer& entry : defaultContainers) {
        if (std::ranges::any_of(map, [&](const auto& known) { return known.first == entry.GetInterface(); }))
            throw std::invalid_argument("An item with the same key has already been added.");
        map.emplace_back(entry.GetInterface(), entry.GetType());
    }
    return map;
}

const std::vector<std::pair<const TypeInfo*, TargetMembersContainer>>& ReferencesMap::CashedTargetsDictionary() {
    if (cashedTargetsDictionary) return *cashedTargetsDictionary;
    auto& map = cashedTargetsDictionary.emplace();
    for (const SerializedTargetInfo& info : targetsInfos) {
        const TypeInfo* type = info.targetObjectType.Type();
        if (std::ranges::any_of(map, [&](const auto& known) { return known.first == type; }))
            throw std::invalid_argument("An item with the same key has already been added.");
        map.emplace_back(
            type, TargetMembersContainer(SerializedTypeConverter::GetFieldInfos(*type, info.fieldsPaths),
                                         SerializedTypeConverter::GetPropertyInfos(*type, info.propertiesPaths)));
    }
    // The copy holds just what was listed for each type, while `map` grows in the loop. Take C
    // derived from B derived from A, with members c, b and a: C ends up with c, b, a. Read from
    // `map` itself, B would already hold b and a, and C would receive a twice.
    const auto listed = map;
    for (auto& [type, container] : map) container.AddBaseTypeMembers(type->Base, listed);
    return map;
}

// Matches the exact type: one that merely derives from a listed source type is not a source.
bool ReferencesMap::IsSource(const TypeInfo& type) {
    if (!cashedSourcesTypesHash) {
        cashedSourcesTypesHash.emplace();
        for (const SerializedType& source : sourcesTypes) cashedSourcesTypesHash->insert(source.Type());
    }
    return cashedSourcesTypesHash->contains(&type);
}

// Goes by the listed types alone, so a type derived from a target is not itself a target unless
// listed.
bool ReferencesMap::IsTarget(const TypeInfo& type) {
    if (!cashedTargetsTypesHash) {
        cashedTargetsTypesHash.emplace();
        for (const auto& entry : CashedTargetsDictionary()) cashedTargetsTypesHash->insert(entry.first);
    }
    return cashedTargetsTypesHash->contains(&type);
}

// The members are copied out, inherited ones included. If the type is not listed, `container` is
// left as it was.
bool ReferencesMap::TryGetFieldInfos(const TypeInfo& type, TargetMembersContainer& container) {
    for (const auto& [known, members] : CashedTargetsDictionary())
        if (known == &type) {
            container = members;
            return true;
        }
    return false;
}

} // namespace sequora::studio
