/*
 * Makes an object inactive, then places and activates it. Instantiate runs the recipe's Build
 * between the two, so behaviours wake only once the object is filled and posed.
 */
#include "engine/scene/template.h"

namespace engine {

Object& detail::CreateInactive(const std::string& name, const Placement& placement) {
    Object& object = placement.Parent ? placement.Parent->AddChild(name) : Object::Create(name);
    object.SetActive(false);
    return object;
}

void detail::PlaceAndActivate(Object& object, const Placement& placement) {
    if (placement.Position) object.SetPosition(*placement.Position);
    if (placement.Rotation) object.SetRotation(*placement.Rotation);
    object.SetActive(true);
}

} // namespace engine
