/*
 * Answers casts and overlaps straight from the running colliders. The scene picks those whose
 * bounds lie near the query, each collider offers its convex pieces, and the geometry code tests
 * them one by one. Raycast and Linecast end in SphereCast, which keeps the nearest hit, while
 * RaycastAll keeps one from each collider.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_scene.h"

#include <algorithm>

namespace engine::physics {
namespace {

/// Keeps an "endless" cast within what floats can tell apart.
constexpr float LongestCast = 2000;
/// So that rounding does not lose a ray along the very side of some bounds.
constexpr float BoundsMargin = 1e-3f;

struct Cast {
    // Both ends start at the same point, which makes the capsule a sphere.
    geometry::Capsule Sphere;
    Vec3 Direction;
    float Length;
};

std::optional<RayHit> CastAt(Collider& collider, Cast cast) {
    const Vec3 reach(cast.Sphere.Radius + BoundsMargin);
    const Vec3 origin = cast.Sphere.From;
    const Vec3 travel = cast.Direction * cast.Length;
    // A sphere meets the bounds only if its centre's path crosses them when grown by the radius,
    // so this cheap test loses no hit.
    if (!collider.Bounds().Grown(reach).IsCrossedBy(origin, travel)) return std::nullopt;

    std::optional<RayHit> hit;
    collider.ForEachPiece({origin - reach, origin + reach}, travel, [&](const geometry::Convex& piece) {
        if (const auto touch = geometry::Sweep(cast.Sphere, cast.Direction, cast.Length, piece)) {
            hit = RayHit{collider, touch->Point, touch->Normal, touch->Distance};
            // Later pieces must now be reached within this distance, so the last hit stored is the
            // nearest. The cast is a copy, and the caller's keeps its length.
            cast.Length = touch->Distance;
        }
    });
    return hit;
}

/// Calls `take(const RayHit&)`, which may shorten the cast.
template <class Take> void ForEachHit(Cast& cast, LayerMask layers, Triggers triggers, Take take) {
    // Normalized first, so that the length alone sets the reach: direction (0, 0, 5) with length 2
    // ends 2 away.
    cast.Direction = Normalized(cast.Direction);
    cast.Length = std::min(cast.Length, LongestCast);
    if (cast.Direction == Vec3() || cast.Length <= 0) return;
    const geometry::Capsule path{cast.Sphere.From, cast.Sphere.From + cast.Direction * cast.Length,
                                 cast.Sphere.Radius + BoundsMargin};
    // The region stays that of the full cast even when `take` shortens it; the bounds test in
    // CastAt then turns the farther colliders away.
    PhysicsScene::Current().ForEachNear(geometry::ExtentOf(path), layers, triggers, [&](Collider& collider) {
        if (const auto hit = CastAt(collider, cast)) take(*hit);
    });
}

} // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    return SphereCast(origin, 0, direction, length, layers, triggers);
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    std::vector<RayHit> hits;
    Cast cast{{origin, origin}, direction, length};
    ForEachHit(cast, layers, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    // Hits at equal distances keep the order in which the scene visited them.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask layers,
                                 Triggers triggers) {
    std::optional<RayHit> nearest;
    Cast cast{{origin, origin, radius}, direction, length};
    ForEachHit(cast, layers, triggers, [&](const RayHit& hit) {
        nearest = hit;
        // After a hit at 3, a collider that the path first reaches at 5 is dismissed.
        cast.Length = hit.Distance;
    });
    return nearest;
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    const geometry::Convex sphere = geometry::Capsule{center, center, radius};
    const geometry::Extent region = geometry::ExtentOf(sphere);
    std::vector<Handle<Collider>> found;
    PhysicsScene::Current().ForEachNear(region, layers, triggers, [&](Collider& collider) {
        bool isTouched = false;
        // No travel means that the region stands still. The visit cannot be broken off, so the
        // flag spares the remaining pieces the exact test.
        collider.ForEachPiece(region, {}, [&](const geometry::Convex& piece) {
            isTouched = isTouched || geometry::Overlap(sphere, piece);
        });
        if (isTouched) found.emplace_back(collider);
    });
    return found;
}

void SetLayersCollide(Layer layer, LayerMask others, bool doCollide) {
    PhysicsScene::Current().SetLayersCollide(layer, others, doCollide);
}

LayerMask LayersCollidingWith(Layer layer) { return PhysicsScene::Current().LayersCollidingWith(layer); }

} // namespace engine::physics
