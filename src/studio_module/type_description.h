/*
 * Turns what templates can learn about a C++ type into the type-erased records that the registry
 * keeps. Describe joins a TypeSpec with traits of T and sets a function slot only where T supports
 * it, so callers must test a slot before using it. Member pairs a member pointer with a setter
 * that converts Reflected pointers into handles. Stored functions cast down statically, so the
 * object passed in must really be of the described class. Member also looks up types when called,
 * and an owner or element type not yet registered is recorded as null.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/storage/json.h"
#include "studio_module/serializable_list.h"
#include "studio_module/type_registry.h"

#include <stdexcept>

namespace sequora::studio {

// Holds the half of a description that templates cannot deduce. Its TypeInfo pointers own nothing,
// so the types they name must outlive the description.
struct TypeSpec {
    std::string FullName;
    std::string ModuleName = "Module.General";
    const TypeInfo* Base = nullptr;
    std::vector<const TypeInfo*> Interfaces;
    bool IsInterface = false;
    bool IsGeneric = false;
    const TypeInfo* GenericDefinition = nullptr;
    std::vector<const TypeInfo*> GenericArguments;
};

/// What the compiler knows of T, under the names that its description gives it.
template <class T> TypeInfo Describe(TypeSpec spec) {
    TypeInfo type;
    type.FullName = std::move(spec.FullName);
    type.ModuleName = std::move(spec.ModuleName);
    // "Module.General.ObjectPool" has its last dot at 14, so the name starts at 15. Without a dot,
    // rfind gives npos, npos + 1 wraps to 0 and the whole name is kept.
    type.Name = type.FullName.substr(type.FullName.rfind('.') + 1);
    type.Native = typeid(T);
    type.Base = spec.Base;
    type.Interfaces = std::move(spec.Interfaces);
    type.IsInterface = spec.IsInterface;
    type.IsAbstract = spec.IsInterface || std::is_abstract_v<T>;
    type.IsGeneric = spec.IsGeneric;
    type.GenericDefinition = spec.GenericDefinition;
    type.GenericArguments = std::move(spec.GenericArguments);
    if constexpr (std::is_polymorphic_v<T>)
        type.IsInstance = [](const Reflected& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    // A concrete behaviour gets AddTo and no Make, because components are created on an object. An
    // abstract class gets neither, nor does a plain reflected class without a default constructor.
    if constexpr (std::is_base_of_v<engine::Behaviour, T> && !std::is_abstract_v<T>)
        type.AddTo = [](engine::Object& object) -> engine::Behaviour& { return object.Add<T>(); };
    else if constexpr (std::is_base_of_v<Reflected, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        type.Make = [] { return std::static_pointer_cast<Reflected>(std::make_shared<T>()); };
    if constexpr (engine::Record<T> && std::is_base_of_v<Reflected, T>) {
        type.ReadFields = [](Reflected& object, const engine::JsonIn& in) {
            T& record = static_cast<T&>(object);
            // The input drives the loop, so fields that it does not mention keep their present
            // values.
            in.ForEachMember([&](const std::string& key, const engine::JsonIn& member) {
                if (key == "$type") return;
                bool isKnown = false;
                record.VisitFields([&](std::string_view name, auto& field) {
                    if (name != key) return;
                    isKnown = true;
                    member.Read(field);
                });
                if (!isKnown) member.Fail("is not a known field");
            });
        };
        type.WriteFields = [](const Reflected& object, engine::JsonOut& out) {
            static_cast<const T&>(object).VisitFields(
                [&](std::string_view name, const auto& field) { out.Member(name).Write(field); });
        };
    }
    return type;
}

namespace detail {

template <class U> U* As(Reflected* value) { return value ? dynamic_cast<U*>(value) : nullptr; }

// A handle needs a Tracked owner besides the target, so a null, an object of another type and an
// untracked object all give an empty handle.
template <class U> engine::Handle<U> HandleTo(Reflected* value) {
    U* target = As<U>(value);
    const auto* owner = target ? dynamic_cast<const engine::Tracked*>(value) : nullptr;
    return owner ? engine::Handle<U>(*target, *owner) : engine::Handle<U>();
}

// Order and duplicates are kept while unusable values are dropped: a null between two good objects
// leaves two handles.
template <class U> void Fill(std::vector<engine::Handle<U>>& collection, std::span<Reflected* const> values) {
    collection.clear();
    for (Reflected* value : values)
        if (auto handle = HandleTo<U>(value)) collection.push_back(handle);
}

} // namespace detail

/// A member that reference injection may fill: a handle takes one object, a vector a new array of them and a
/// SerializableList a new list of them. Any other member is a value, which it refuses.
template <class Owner, class V> MemberInfo Member(const TypeRegistry& registry, std::string name, V Owner::*member) {
    MemberInfo info{.Name = std::move(name), .DeclaringType = registry.FindNative(typeid(Owner))};
    const auto assign = [member](Reflected& target, V value) {
        static_cast<Owner&>(target).*member = std::move(value);
    };
    // The member's own shape picks the branch: Get() on it means a handle, Get() on its front
    // element a collection. Otherwise Shape stays Value and Set stays empty.
    if constexpr (requires(V handle) { detail::HandleTo<std::remove_pointer_t<decltype(handle.Get())>>(nullptr); }) {
        using U = std::remove_pointer_t<decltype(std::declval<V>().Get())>;
        info.Shape = MemberShape::Reference;
        info.ElementType = registry.FindNative(typeid(U));
        info.Set = [assign](Reflected& target, std::span<Reflected* const> values) {
            assign(target, values.empty() ? engine::Handle<U>() : detail::HandleTo<U>(values.front()));
        };
    } else if constexpr (requires(V collection) { collection.front().Get(); }) {
        using U = std::remove_pointer_t<decltype(std::declval<V>().front().Get())>;
        info.Shape = std::is_same_v<V, SerializableList<engine::Handle<U>>> ? MemberShape::List : MemberShape::Array;
        info.ElementType = registry.FindNative(typeid(U));
        info.Set = [assign](Reflected& target, std::span<Reflected* const> values) {
            // Filling a fresh collection means that old elements never survive, and that no values
            // at all empties the member.
            V collection;
            detail::Fill<U>(collection, values);
            assign(target, std::move(collection));
        };
    }
    return info;
}

} // namespace sequora::studio
