#pragma once

#include "engine/physics/collider.h"

namespace engine {

enum class Triggers { Ignore, Include };

struct RayHit {
    Handle<engine::Collider> Collider;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// Questions about the running colliders. They see every move made so far, also earlier in the same frame.
/// A cast ignores a collider that it starts in; its direction may have any length, and a zero one hits nothing.
namespace physics {

inline constexpr float Gravity = 9.81f;

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Ignore);
/// One hit per collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Ignore);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Ignore);
/// The hit's Distance is how far the sphere's centre got.
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length,
                                 LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Ignore);
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                            Triggers triggers = Triggers::Ignore);

/// Says whether `layer` and each of `others` meet, in contacts, triggers and walking. At first all layers do.
/// Queries go by their own masks only.
void SetLayersCollide(Layer layer, LayerMask others, bool doCollide);
LayerMask LayersCollidingWith(Layer layer);

} // namespace physics
} // namespace engine
