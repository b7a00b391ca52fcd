/*
 * Finds the target that a collider belongs to, and turns a target back into its engine behaviour.
 */
#include "combat/hittable.h"

#include "engine/physics/collider.h"

namespace sequora {

IHittable* FindHittable(const engine::Collider& collider) { return collider.Owner().GetInParents<IHittable>(); }

// A cast to a reference throws std::bad_cast on failure, so whatever implements IHittable must
// also be a Behaviour.
engine::Behaviour& AsBehaviour(IHittable& hittable) { return dynamic_cast<engine::Behaviour&>(hittable); }

} // namespace sequora
