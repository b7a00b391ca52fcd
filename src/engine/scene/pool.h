#pragma once

#include "engine/scene/template.h"

namespace engine {

/// Reuses the objects of a template. A reused object is enabled again, but neither wakes nor starts again.
class Pool {
public:
    /// Like Instantiate. The root's local pose and scale are those that the template gave it.
    template <class T> static T& Spawn(const Template<T>& recipe, const Placement& placement = {}) {
        Object* object = Reuse(recipe.Name, placement);
        if (!object) {
            object = &detail::CreateInactive(recipe.Name, placement);
            Enrol(*object, recipe.Name, &recipe.Build(*object));
        }
        detail::PlaceAndActivate(*object, placement);
        return *static_cast<T*>(ProductOf(*object));
    }
    template <class T> static T& Spawn(const Template<T>& recipe, Object& parent) {
        return Spawn(recipe, {.Parent = &parent});
    }

    /// Deactivates the object and ends its life (see Handle::IsSameLife). Releasing it again does nothing.
    /// An object that did not come from a pool is destroyed.
    static void Release(Object& object);
    /// After `seconds` of game time, unless this life has ended by then.
    static void Release(Object& object, float seconds);
    static bool IsReleased(const Object& object);

private:
    static Object* Reuse(const std::string& name, const Placement& placement);
    static void Enrol(Object& object, const std::string& name, void* product);
    static void* ProductOf(const Object& object);
};

} // namespace engine
