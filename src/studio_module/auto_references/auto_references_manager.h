#pragma once

#include "studio_module/auto_references/reference_contexts.h"
#include "studio_module/self_instancing.h"

#include <functional>
#include <map>
#include <memory>
#include <span>

namespace sequora::studio {

/// Sets one shape of member: arrays or lists.
class InjectModule {
public:
    virtual ~InjectModule() = default;
    /// The element type of a member of this module's shape.
    virtual bool TryConvertToSimple(const MemberInfo& complex, const TypeInfo*& simple) const = 0;
    virtual bool TrySetValueIntoField(Reflected& target, const MemberInfo& field,
                                      std::span<Reflected* const> values) const = 0;
    virtual bool TrySetValueIntoProperty(Reflected& target, const MemberInfo& property,
                                         std::span<Reflected* const> values) const = 0;
};

/// A new array of the values of the element type.
class InjectModuleArray final : public InjectModule {
public:
    static bool ValidateType(const MemberInfo& member) { return member.Shape == MemberShape::Array; }
    bool TryConvertToSimple(const MemberInfo& complex, const TypeInfo*& simple) const override;
    bool TrySetValueIntoField(Reflected& target, const MemberInfo& field,
                              std::span<Reflected* const> values) const override;
    bool TrySetValueIntoProperty(Reflected& target, const MemberInfo& property,
                                 std::span<Reflected* const> values) const override;
};

/// A new list of the values of the element type.
class InjectModuleList final : public InjectModule {
public:
    static bool ValidateType(const MemberInfo& member) { return member.Shape == MemberShape::List; }
    bool TryConvertToSimple(const MemberInfo& complex, const TypeInfo*& simple) const override;
    bool TrySetValueIntoField(Reflected& target, const MemberInfo& field,
                              std::span<Reflected* const> values) const override;
    bool TrySetValueIntoProperty(Reflected& target, const MemberInfo& property,
                                 std::span<Reflected* const> values) const override;
};

namespace AutoReferencesUtility {
/// The element type of an array or list member, or a reference's own type; none for a value.
bool TryGetSimpleType(const MemberInfo& member, const TypeInfo*& simple);
bool TrySetValueIntoField(Reflected& target, const MemberInfo& field, std::span<Reflected* const> values);
} // namespace AutoReferencesUtility

/// A member that reference injection cannot fill: a value, or a name that the target's type lacks.
class InjectionError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Fills the members of registered targets with registered sources, whenever a context comes or goes: a reference
/// takes the first source of its type, an array or list a new collection of all of them. Targets and sources that
/// have been destroyed are passed over.
class AutoReferencesManager final : public SelfInstancingBehaviour {
public:
    STUDIO_REFLECTED(AutoReferencesManager)

    bool ShouldBeCreatedFromTemplate() const override { return true; }
    void Initialize() override;

    void ContextHandlerAddContext(IContext& context);
    void ContextHandlerRemoveContext(IContext& context);
    void FillObjects();
    static bool TrySetTargetField(Reflected& target, const MemberInfo* field,
                                  std::map<const TypeInfo*, std::vector<ObjectRef>>& sources);
    static bool TrySetTargetProperty(Reflected& target, const MemberInfo* property,
                                     std::map<const TypeInfo*, std::vector<ObjectRef>>& sources);

    int TargetCount() const { return static_cast<int>(targetsDictionary.size()); }
    /// The template's asset context, which it keeps alive and enabled.
    std::shared_ptr<AssetReferencesContext> assetReferencesContext;

    static AutoReferencesManager& Build(engine::Object& object);

private:
    void OnDestroy() override;
    void AddSources(const IContext& context);
    void AddTargets(const IContext& context);
    void RemoveInjectObject(const IContext& context);
    void RemoveFillingObject(const IContext& context);

    std::map<const TypeInfo*, std::vector<ObjectRef>> sourcesDictionary;
    /// In the order of registration.
    std::vector<std::pair<ObjectRef, TargetMembersContainer>> targetsDictionary;
};

/// Helpers for tools that prepare contexts.
namespace ServiceUtility {
/// The arguments of the first interface of `checkedType`, its ancestors' included, that is an instance of
/// `genericDefinition`; false if it implements none.
bool ValidateGenericType(const TypeInfo& genericDefinition, const TypeInfo& checkedType,
                         std::vector<const TypeInfo*>& genericTypes);
/// Calls the action once for each argument of the instance of `argumentGenericDefinition` that the argument's
/// type implements, in order, as a generic method would be called for each.
void AutoGenericInvoke(
    Reflected& argument, const TypeInfo& argumentGenericDefinition,
    const std::function<void(const TypeInfo& genericArgument, Reflected& argument)>& actionGenericMethod);

/// Takes each item of `setValue` out of `actualValues` (calling newProcedure for one that was not there), calls
/// deleteProcedure for what is left over, and makes `actualValues` a copy of `setValue`.
template <class T, class New, class Delete>
void SortValues(std::vector<T>& actualValues, const std::vector<T>& setValue, New newProcedure,
                Delete deleteProcedure) {
    for (const T& item : setValue) {
        const auto found = std::ranges::find(actualValues, item);
        if (found != actualValues.end())
            actualValues.erase(found);
        else
            newProcedure(item);
    }
    for (const T& left : actualValues) deleteProcedure(left);
    actualValues = setValue;
}
} // namespace ServiceUtility

} // namespace sequora::studio
