#pragma once

#include "engine/core/handle.h"
#include "engine/scene/world.h"
#include "studio_module/reflected.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

/// Answers GetType for a registered class.
#define STUDIO_REFLECTED(Class)                                                                                        \
    const ::sequora::studio::TypeInfo& GetType() const override {                                                      \
        return ::sequora::studio::TypeRegistry::Current().Of<Class>();                                                 \
    }

namespace engine {
class Behaviour;
class JsonIn;
class JsonOut;
class Object;
} // namespace engine

namespace sequora::studio {

/// How reference injection treats a member: one object, a new array of objects, a new list of objects, or a value
/// that it cannot fill.
enum class MemberShape { Reference, Array, List, Value };

/// A field or property that a class lists for itself, with a setter that reference injection uses.
struct MemberInfo {
    std::string Name;
    const TypeInfo* DeclaringType = nullptr;
    MemberShape Shape = MemberShape::Value;
    /// For a reference its own type, for a collection its element type; none for a value.
    const TypeInfo* ElementType = nullptr;
    /// Sets the member on `target` from objects that are offered as the element type; those that are not of it
    /// are left out. A reference takes the first object, or none.
    std::function<void(Reflected& target, std::span<Reflected* const> values)> Set;
};

/// One registered type: its names, its place among the others, how it is made and what it lists of itself.
struct TypeInfo {
    std::string FullName;   ///< Namespace and name: "Module.General.ObjectPool".
    std::string ModuleName; ///< The code module that defines it.
    std::string Name;       ///< The part of FullName after its last dot.
    std::type_index Native = typeid(void);
    const TypeInfo* Base = nullptr;
    std::vector<const TypeInfo*> Interfaces;
    bool IsInterface = false;
    bool IsAbstract = false;
    bool IsGeneric = false;
    /// For an instance of a generic type or interface: its definition and its arguments.
    const TypeInfo* GenericDefinition = nullptr;
    std::vector<const TypeInfo*> GenericArguments;

    /// A new instance of a plain class, or none.
    std::function<std::shared_ptr<Reflected>()> Make;
    /// A new component of a behaviour class on the object, or none.
    std::function<engine::Behaviour&(engine::Object&)> AddTo;
    /// Whether the object is of this type, or derives from or implements it.
    std::function<bool(const Reflected&)> IsInstance;
    /// The stored members of a record, by name and in declaration order.
    std::function<void(Reflected&, const engine::JsonIn&)> ReadFields;
    std::function<void(const Reflected&, engine::JsonOut&)> WriteFields;

    std::vector<MemberInfo> Fields;
    std::vector<MemberInfo> Properties;

    /// FullName, ", " and ModuleName.
    std::string QualifiedName() const { return FullName + ", " + ModuleName; }
    /// `other` is this type, or derives from it or implements it.
    bool IsAssignableFrom(const TypeInfo& other) const;
};

/// The module's run-time type information: every type that it lists, in the order of registration, which is the
/// order of declaration that type discovery reports.
class TypeRegistry final : public engine::Module {
public:
    /// Filled once, on first use, by RegisterStudioTypes.
    static TypeRegistry& Current();

    TypeInfo& Add(TypeInfo type);
    /// Null if no type has that name.
    const TypeInfo* FindByFullName(std::string_view fullName) const;
    /// "Full.Name, ModuleName"; null for a name that resolves to nothing.
    const TypeInfo* FindByQualifiedName(std::string_view qualifiedName) const;
    const TypeInfo* FindNative(std::type_index native) const;
    template <class T> const TypeInfo& Of() const { return *FindNative(typeid(T)); }

    const std::vector<std::unique_ptr<TypeInfo>>& All() const { return _types; }

private:
    std::vector<std::unique_ptr<TypeInfo>> _types;
    bool _isFilled = false;
};

/// Fills the registry, in a fixed order. Each of the module's files that declares types registers them here.
void RegisterStudioTypes(TypeRegistry& registry);

} // namespace sequora::studio
