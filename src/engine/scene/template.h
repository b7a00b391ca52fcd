#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <optional>

namespace engine {

/// Where a new or pooled object goes. What is left out is the parent's own.
struct Placement {
    Object* Parent = nullptr; ///< Null means the top of the running scene.
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
};

/// A recipe for objects made during play: a name and a function that fills an inactive object and returns the
/// part of it (a behaviour, or the object itself) that callers talk to.
///
///     Template<MoneyPopup> popup{"MoneyPopup", MoneyPopup::Build};
template <class T> struct Template {
    /// Names the objects, and tells one pool from another.
    std::string Name;
    std::function<T&(Object&)> Build;

    explicit operator bool() const { return static_cast<bool>(Build); }
};

namespace detail {
Object& CreateInactive(const std::string& name, const Placement& placement);
void PlaceAndActivate(Object& object, const Placement& placement);
} // namespace detail

/// Builds, places and activates: the new behaviours have woken and are enabled on return.
template <class T> T& Instantiate(const Template<T>& recipe, const Placement& placement = {}) {
    Object& object = detail::CreateInactive(recipe.Name, placement);
    T& made = recipe.Build(object);
    detail::PlaceAndActivate(object, placement);
    return made;
}

template <class T> T& Instantiate(const Template<T>& recipe, Object& parent) {
    return Instantiate(recipe, {.Parent = &parent});
}

} // namespace engine
