/*
 * Keeps two tables, sources listed by type and targets with the members they want filled, and
 * writes the first into the second whenever a context comes or goes. Each handler updates the
 * tables before it refills the live targets. To fill a member, its element type is worked out
 * first, which picks the list of sources, and the values are then set through the module for its
 * shape or directly for a single reference. Destroyed objects stay in the tables until their
 * context is removed and are skipped when reading.
 */
#include "studio_module/auto_references/auto_references_manager.h"

#include "engine/core/log.h"

using namespace engine;

namespace sequora::studio {
namespace {

const InjectModuleArray arrayModule;
const InjectModuleList listModule;
// The modules accept different shapes, so their order does not matter. A shape that is missing
// here and is not a plain reference ends in an InjectionError.
const InjectModule* const modules[] = {&arrayModule, &listModule};

// Keeps the registration order, which decides what a single reference receives: with sources A, B
// and C, of which A is destroyed, the result is B and C, and the reference gets B.
std::vector<Reflected*> LiveObjects(const std::vector<ObjectRef>& sources) {
    std::vector<Reflected*> live;
    for (const ObjectRef& source : sources)
        if (Reflected* object = source.Get()) live.push_back(object);
    return live;
}

bool SetMember(Reflected& target, const MemberInfo* member,
               std::map<const TypeInfo*, std::vector<ObjectRef>>& sources) {
    // A null member is how the lookup by name reports a name that the type lacks.
    if (!member) throw InjectionError("The target's type has no such member");
    const TypeInfo* simple = nullptr;
    if (AutoReferencesUtility::TryGetSimpleType(*member, simple)) {
        // Indexing makes an empty list for a type that nobody offers. The member is then still
        // set, with no values, so a source that has been withdrawn does not linger because the
        // step was skipped.
        const std::vector<Reflected*> values = LiveObjects(sources[simple]);
        if (AutoReferencesUtility::TrySetValueIntoField(target, *member, values)) return true;
    }
    throw InjectionError("The member " + member->Name + " takes no references");
}

} // namespace

// On a refusal `simple` is left untouched, so the caller can go on to the next module.
bool InjectModuleArray::TryConvertToSimple(const MemberInfo& complex, const TypeInfo*& simple) const {
    if (!ValidateType(complex)) return false;
    simple = complex.ElementType;
    return true;
}
bool InjectModuleArray::TrySetValueIntoField(Reflected& target, const MemberInfo& field,
                                             std::span<Reflected* const> values) const {
    if (!ValidateType(field)) return false;
    field.Set(target, values);
    return true;
}
bool InjectModuleArray::TrySetValueIntoProperty(Reflected& target, const MemberInfo& property,
                                                std::span<Reflected* const> values) const {
    // Fields and properties are both written through MemberInfo::Set, so one path serves both.
    return TrySetValueIntoField(target, property, values);
}

bool InjectModuleList::TryConvertToSimple(const MemberInfo& complex, const TypeInfo*& simple) const {
    if (!ValidateType(complex)) return false;
    simple = complex.ElementType;
    return true;
}
bool InjectModuleList::TrySetValueIntoField(Reflected& target, const MemberInfo& field,
                                            std::span<Reflected* const> values) const {
    if (!ValidateType(field)) return false;
    field.Set(target, values);
    return true;
}
bool InjectModuleList::TrySetValueIntoProperty(Reflected& target, const MemberInfo& property,
                                               std::span<Reflected* const> values) const {
    return TrySetValueIntoField(target, property, values);
}

// The first module that accepts the shape decides the outcome. An array or list without an element
// type therefore gives false and is not tried as a reference.
bool AutoReferencesUtility::TryGetSimpleType(const MemberInfo& member, const TypeInfo*& simple) {
    for (const InjectModule* module : modules)
        if (module->TryConvertToSimple(member, simple)) return simple != nullptr;
    simple = member.Shape == MemberShape::Reference ? member.ElementType : nullptr;
    return simple != nullptr;
}

bool AutoReferencesUtility::TrySetValueIntoField(Reflected& target, const MemberInfo& field,
                                                 std::span<Reflected* const> values) {
    for (const InjectModule* module : modules)
        if (module->TrySetValueIntoField(target, field, values)) return true;
    if (field.Shape != MemberShape::Reference) return false;
    // Calling first(1) on an empty span is undefined, so an empty one is passed on as it is.
    // Values B and C become just B.
    field.Set(target, values.empty() ? values : values.first(1));
    return true;
}

// The context starts empty and is not enabled here; Initialize does that.
AutoReferencesManager& AutoReferencesManager::Build(Object& object) {
    AutoReferencesManager& manager = object.Add<AutoReferencesManager>();
    manager.assetReferencesContext = std::make_shared<AssetReferencesContext>();
    return manager;
}

void AutoReferencesManager::Initialize() {
    Owner().KeepAcrossScenes();
    ListenForLife(ContextHandler::OnAddContext, &AutoReferencesManager::ContextHandlerAddContext);
    ListenForLife(ContextHandler::OnRemoveContext, &AutoReferencesManager::ContextHandlerRemoveContext);
    // The template's asset context is loaded with it.
    if (assetReferencesContext) assetReferencesContext->OnEnable();
    for (IContext* context : ContextHandler::GetCurrentContexts()) {
        AddSources(*context);
        AddTargets(*context);
    }
    FillObjects();
}

void AutoReferencesManager::OnDestroy() {
    // The context handler keeps plain pointers, so the context has to leave its list before the
    // manager lets go of it.
    if (assetReferencesContext) assetReferencesContext->OnDisable();
}

// Both tables are complete before filling, so the context's own sources can reach its own targets,
// as well as the targets registered earlier.
void AutoReferencesManager::ContextHandlerAddContext(IContext& context) {
    AddSources(context);
    AddTargets(context);
    FillObjects();
}

// Targets that remain are refilled without the withdrawn sources. The context's own targets are
// dropped before that and keep the values they last received.
void AutoReferencesManager::ContextHandlerRemoveContext(IContext& context) {
    RemoveInjectObject(context);
    RemoveFillingObject(context);
    FillObjects();
}

// An object offered under two types goes into two lists. Repeats are kept: if two contexts offer
// it under one type, it is listed twice and an array member receives it twice.
void AutoReferencesManager::AddSources(const IContext& context) {
    for (const SourceData& source : context.GetSourcesData())
        for (const TypeInfo* type : source.SourceObjectTypes) sourcesDictionary[type].push_back(source.SourceObject);
}

void AutoReferencesManager::AddTargets(const IContext& context) {
    for (TargetData& target : context.GetTargetsData()) {
        // The comparison is by object identity across all contexts, so one object can be a target
        // just once at a time, even if the second entry names other members.
        const bool isKnown = std::ranges::any_of(
            targetsDictionary, [&](const auto& entry) { return entry.first.IsSame(target.TargetObject); });
        if (isKnown) throw std::invalid_argument("An item with the same key has already been added.");
        targetsDictionary.emplace_back(target.TargetObject, std::move(target.TargetMembers));
    }
}

// Undoes AddSources one entry at a time: an object offered by two contexts keeps one entry when
// the first leaves. The context's data is read again here, so it must still list the sources it
// was added with, or the old entries stay behind.
void AutoReferencesManager::RemoveInjectObject(const IContext& context) {
    for (const SourceData& source : context.GetSourcesData())
        for (const TypeInfo* type : source.SourceObjectTypes) {
            const auto list = sourcesDictionary.find(type);
            if (list == sourcesDictionary.end()) continue;
            const auto found = std::ranges::find_if(
                list->second, [&](const ObjectRef& entry) { return entry.IsSame(source.SourceObject); });
            if (found != list->second.end()) list->second.erase(found);
        }
}

void AutoReferencesManager::RemoveFillingObject(const IContext& context) {
    // By the identity kept at registration: the target may be gone by now.
    for (const TargetData& target : context.GetTargetsData())
        std::erase_if(targetsDictionary, [&](const auto& entry) { return entry.first.IsSame(target.TargetObject); });
}

// Everything is set again on each pass, fields before properties and targets in order of
// registration. An InjectionError ends the pass, so the members that would have followed keep
// their earlier values.
void AutoReferencesManager::FillObjects() {
    for (auto& [target, container] : targetsDictionary) {
        Reflected* object = target.Get();
        if (!object) continue;
        for (const MemberInfo* field : container.FieldInfos) TrySetTargetField(*object, field, sourcesDictionary);
        for (const MemberInfo* property : container.PropertyInfos)
            TrySetTargetProperty(*object, property, sourcesDictionary);
    }
}

// Failure is reported by an InjectionError and not by false, so a return means that the member was
// set.
bool AutoReferencesManager::TrySetTargetField(Reflected& target, const MemberInfo* field,
                                              std::map<const TypeInfo*, std::vector<ObjectRef>>& sources) {
    return SetMember(target, field, sources);
}

bool AutoReferencesManager::TrySetTargetProperty(Reflected& target, const MemberInfo* property,
                                                 std::map<const TypeInfo*, std::vector<ObjectRef>>& sources) {
    return SetMember(target, property, sources);
}

bool ServiceUtility::ValidateGenericType(const TypeInfo& genericDefinition, const TypeInfo& checkedType,
                                         std::vector<const TypeInfo*>& genericTypes) {
    // AutoGenericInvoke ignores the returned flag and relies on this list being empty when nothing
    // matches.
    genericTypes.clear();
    // The search starts at the type itself, so its own interfaces win over inherited ones: if it
    // implements G<A> and its base G<B>, the result is A alone.
    for (const TypeInfo* level = &checkedType; level; level = level->Base)
        for (const TypeInfo* face : level->Interfaces)
            if (face->GenericDefinition == &genericDefinition) {
                genericTypes = face->GenericArguments;
                return true;
            }
    return false;
}

void ServiceUtility::AutoGenericInvoke(
    Reflected& argument, const TypeInfo& argumentGenericDefinition,
    const std::function<void(const TypeInfo& genericArgument, Reflected& argument)>& actionGenericMethod) {
    std::vector<const TypeInfo*> genericTypes;
    ValidateGenericType(argumentGenericDefinition, argument.GetType(), genericTypes);
    for (const TypeInfo* genericArgument : genericTypes) actionGenericMethod(*genericArgument, argument);
}

} // namespace sequora::studio
