/*
 * Measures how capsules, boxes and triangles lie against each other, and builds the overlap and
 * sweep tests on that. GapTo measures from a point, GapToLine searches a capsule's core for its
 * nearest point, and GapBetween then takes off the radius. Overlap relies on that when either
 * piece is a capsule, and otherwise looks for a separating axis between two polytopes. Sweep calls
 * GapBetween again and again along the way. Nothing here keeps state between calls.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {
namespace {

/// Well above the rounding of a float a few hundred metres from the origin.
constexpr float Touching = 2e-4f;
// Halves the searched stretch each time, so 16 steps place the nearest point of a 2 m core to
// about 0.03 mm.
constexpr int BisectionSteps = 16;
// A sweep that has not come within Touching after this many steps reports no hit.
constexpr int SweepSteps = 24;

Vec3 ClosestOnLine(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 line = to - from;
    const float sqrLength = SqrLength(line);
    // A sphere's core has no length, and dividing by it would give NaN.
    return sqrLength > 0 ? from + line * Clamp01(glm::dot(point - from, line) / sqrLength) : from;
}

Gap GapTo(const Capsule& capsule, Vec3 point) {
    const Vec3 core = ClosestOnLine(capsule.From, capsule.To, point);
    const float distance = Distance(point, core);
    // On the core itself there is no direction to normalise, so any unit vector across serves as
    // the way out.
    const Vec3 normal = distance > 1e-6f ? (point - core) / distance : axis::Right;
    return {distance - capsule.Radius, normal, core + normal * capsule.Radius};
}

// Works in the box's own space on absolute coordinates, as if the point lay in the positive
// octant, and puts the signs back at the end. With half sizes of 1, the local point (-3, 0.5, 0)
// is beyond by (2, -0.5, -1), which gives distance 2 and the local normal (-1, 0, 0).
Gap GapTo(const Box& box, Vec3 point) {
    const Vec3 local = glm::conjugate(box.Rotation) * (point - box.Center);
    const Vec3 beyond = glm::abs(local) - box.HalfSize;
    Vec3 outward = glm::max(beyond, Vec3(0));
    float distance = Length(outward);
    if (distance > Touching) {
        outward /= distance;
    } else {
        // Inside, or too near the surface for a steady direction, the way out is through the face
        // with the least depth. At (0.9, 0, 0) in a box with half sizes of 1, that is x with
        // distance -0.1.
        const int face = beyond.x > std::max(beyond.y, beyond.z) ? 0 : beyond.y >= beyond.z ? 1 : 2;
        distance = beyond[face];
        outward = {};
        outward[face] = 1;
    }
    for (int index = 0; index < 3; ++index) outward[index] = std::copysign(outward[index], local[index]);
    const Vec3 normal = box.Rotation * outward;
    return {distance, normal, point - normal * distance};
}

Gap GapTo(const Triangle& triangle, Vec3 point) {
    const Vec3 face = triangle.Normal();
    std::optional<Vec3> onEdge;
    for (int corner = 0; corner < 3; ++corner) {
        const Vec3 from = triangle.Corners[corner];
        const Vec3 to = triangle.Corners[(corner + 1) % 3];
        // Skips an edge when the point lies on its inner side. If all three are skipped, the point
        // is above or below the face. A triangle without area has a zero normal, so all its edges
        // are tried.
        if (glm::dot(glm::cross(to - from, point - from), face) > 0) continue;
        const Vec3 candidate = ClosestOnLine(from, to, point);
        if (!onEdge || SqrDistance(point, candidate) < SqrDistance(point, *onEdge)) onEdge = candidate;
    }
    if (onEdge) {
        const float distance = Distance(point, *onEdge);
        return {distance, distance > Touching ? (point - *onEdge) / distance : face, *onEdge};
    }
    const float height = glm::dot(point - triangle.Corners[0], face);
    // The distance is never negative, as a triangle has no inside. The normal turns to the side
    // that the point is on, but within Touching of the plane it stays that of the front.
    return {std::abs(height), height < -Touching ? -face : face, point - face * height};
}

/// The distance to a convex piece has one valley along any line, and its slope there is the line against the normal.
template <class Piece> Gap GapToLine(const Piece& piece, Vec3 from, Vec3 to) {
    const Vec3 line = to - from;
    Gap gap = GapTo(piece, from);
    // Already rising at the start, so the start is nearest. A line without length also ends here,
    // with a slope of zero.
    if (glm::dot(gap.Normal, line) >= 0) return gap;
    gap = GapTo(piece, to);
    if (glm::dot(gap.Normal, line) <= 0) return gap;
    for (int step = 0; step < BisectionSteps; ++step) {
        const Vec3 middle = (from + to) * 0.5f;
        gap = GapTo(piece, middle);
        (glm::dot(gap.Normal, line) < 0 ? from : to) = middle;
    }
    return gap;
}

/// A box or a triangle, as the separating-axis test needs it.
struct Polytope {
    std::array<Vec3, 8> Corners;
    std::array<Vec3, 3> Edges;
    std::array<Vec3, 3> Faces;
};

Polytope ToPolytope(const Convex& piece) {
    if (const Triangle* triangle = std::get_if<Triangle>(&piece)) {
        const auto [a, b, c] = triangle->Corners;
        const Vec3 face = triangle->Normal();
        // The last corner fills the unused places, which changes neither end of a shadow.
        return {{a, b, c, c, c, c, c, c}, {b - a, c - b, a - c}, {face, face, face}};
    }
    // Throws for a capsule, so Overlap must deal with those first.
    const Box& box = std::get<Box>(piece);
    const std::array axes{box.Rotation * axis::Right, box.Rotation * axis::Up, box.Rotation * axis::Forward};
    Polytope polytope{.Edges = axes, .Faces = axes};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the index choose the sides: corner 5 is (+, -, +).
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        polytope.Corners[corner] = box.Center + box.Rotation * (side * box.HalfSize);
    }
    return polytope;
}

std::ranges::min_max_result<float> Shadow(const Polytope& polytope, Vec3 direction) {
    std::array<float, 8> along;
    std::ranges::transform(polytope.Corners, along.begin(), [&](Vec3 corner) { return glm::dot(corner, direction); });
    return std::ranges::minmax(along);
}

bool PolytopesOverlap(const Polytope& first, const Polytope& second) {
    const auto separates = [&](Vec3 direction) {
        const auto one = Shadow(first, direction);
        const auto other = Shadow(second, direction);
        // Strict comparisons, so polytopes that merely touch overlap, while a capsule at a
        // distance of exactly zero does not.
        return one.max < other.min || other.max < one.min;
    };
    if (std::ranges::any_of(first.Faces, separates) || std::ranges::any_of(second.Faces, separates)) return false;
    for (const Vec3& edge : first.Edges)
        for (const Vec3& otherEdge : second.Edges)
            if (separates(Normalized(glm::cross(edge, otherEdge)))) return false;
    return true;
}

Extent ExtentOfShape(const Capsule& capsule) {
    return Extent{glm::min(capsule.From, capsule.To), glm::max(capsule.From, capsule.To)}.Grown(Vec3(capsule.Radius));
}

Extent ExtentOfShape(const Box& box) {
    const glm::mat3 axes = glm::mat3_cast(box.Rotation);
    Vec3 reach;
    // Each turned axis adds its share to every world axis: half sizes of 1 turned 45 degrees about
    // y reach 1.41 along x.
    for (int index = 0; index < 3; ++index) reach += glm::abs(axes[index]) * box.HalfSize[index];
    return {box.Center - reach, box.Center + reach};
}

Extent ExtentOfShape(const Triangle& triangle) {
    const auto [a, b, c] = triangle.Corners;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

/// Beyond the rounding of the tests below, so that a short cut never answers otherwise than the whole test would.
constexpr float Deep = 1e-3f;

/// A point inside a box, and not by a hair: the box then overlaps whatever holds the point.
bool HoldsDeep(const Box& box, Vec3 point) { return GapTo(box, point).Distance < -Deep; }

/// GapBetween(capsule, piece).Distance < 0, but settled at once by an end of the core well inside the radius, as it
/// is for a bone standing in a zone. The search along the core ends within 2^-BisectionSteps of its length of the
/// nearest point, and the distance changes by no more than the way moved, so such an end gives the same answer.
bool CapsuleOverlaps(const Capsule& capsule, const Convex& piece) {
    if (!std::holds_alternative<Triangle>(piece)) {
        const float searched = Distance(capsule.From, capsule.To) / (1 << BisectionSteps);
        const float atEnd = std::visit([&](const auto& shape) { return GapTo(shape, capsule.From).Distance; }, piece);
        // With radius 0.35 and a core of 1.3 m the limit is about 0.349, so an end 0.2 m from a
        // box settles it without the search.
        if (atEnd < capsule.Radius - searched - Deep) return true;
    }
    return GapBetween(capsule, piece).Distance < 0;
}

} // namespace

// Narrows the part of the way, from 0 to 1, that lies between the two planes of each axis in turn,
// and fails once nothing is left. For planes 2 and 3 ahead and a travel of 4, that part is 0.5 to
// 0.75.
bool Extent::IsCrossedBy(Vec3 origin, Vec3 travel) const {
    float enter = 0;
    float leave = 1;
    for (int index = 0; index < 3; ++index) {
        const float toMin = Min[index] - origin[index];
        const float toMax = Max[index] - origin[index];
        // Without travel along this axis the division would give infinities or NaN, so the origin
        // itself must lie between the planes.
        if (travel[index] == 0) {
            if (toMin > 0 || toMax < 0) return false;
            continue;
        }
        const auto [near, far] = std::minmax({toMin / travel[index], toMax / travel[index]});
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

Vec3 Triangle::Normal() const {
    const Vec3 area = glm::cross(Corners[1] - Corners[0], Corners[2] - Corners[0]);
    const float length = Length(area);
    // A triangle without area keeps a zero normal instead of NaN, and Sweep then never hits it.
    return length > 0 ? area / length : area;
}

Vec3 Perpendicular(Vec3 direction) {
    // Up is no use for a nearly vertical direction, as the cross product would shrink towards
    // zero.
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? axis::Up : axis::Forward));
}

float TwistAngle(Quat rotation, Vec3 axis) {
    const float sine = glm::dot(Vec3(rotation.x, rotation.y, rotation.z), axis);
    // The quaternion holds half the angle, hence the doubling. A quaternion and its negative are
    // the same rotation but come out a full turn apart, such as 90 and -270, which DeltaAngle
    // brings together.
    return DeltaAngle(0, glm::degrees(2 * std::atan2(sine, rotation.w)));
}

Extent ExtentOf(const Convex& piece) {
    return std::visit([](const auto& shape) { return ExtentOfShape(shape); }, piece);
}

Gap GapBetween(const Capsule& capsule, const Convex& piece) {
    Gap gap = std::visit([&](const auto& shape) { return GapToLine(shape, capsule.From, capsule.To); }, piece);
    gap.Distance -= capsule.Radius;
    return gap;
}

Vec3 ClosestPoint(const Convex& piece, Vec3 point) {
    const Gap gap = GapBetween({point, point}, piece);
    return gap.Distance > 0 ? gap.Point : point;
}

bool Overlap(const Convex& first, const Convex& second) {
    if (const Capsule* capsule = std::get_if<Capsule>(&first)) return CapsuleOverlaps(*capsule, second);
    if (const Capsule* capsule = std::get_if<Capsule>(&second)) return CapsuleOverlaps(*capsule, first);
    const Box* box = std::get_if<Box>(&first);
    const Box* other = std::get_if<Box>(&second);
    if (box && other && (HoldsDeep(*box, other->Center) || HoldsDeep(*other, box->Center))) return true;
    return PolytopesOverlap(ToPolytope(first), ToPolytope(second));
}

std::optional<Gap> Sweep(const Capsule& capsule, Vec3 direction, float length, const Convex& piece) {
    const Triangle* triangle = std::get_if<Triangle>(&piece);
    // Facing away or edge-on, so the capsule could only meet the back.
    if (triangle && glm::dot(triangle->Normal(), direction) >= 0) return std::nullopt;

    // Newton's method, which on the distance to something convex never steps past the first touch.
    float travelled = 0;
    for (int step = 0; step < SweepSteps && travelled <= length; ++step) {
        const Gap gap = GapBetween(capsule.Moved(direction * travelled), piece);
        const float closing = -glm::dot(gap.Normal, direction);
        // Only the first step may reject an overlap; later, a slightly negative distance is
        // rounding at the touch and counts as a hit.
        if (step == 0 && (gap.Distance < 0 || closing <= 0)) break;
        if (gap.Distance <= Touching) return Gap{travelled, gap.Normal, gap.Point};
        if (closing <= 0) break;
        // Closing is the distance lost per metre moved. A flat face 2 m away, approached at 60
        // degrees to its normal, closes at 0.5, so one step of 4 m reaches it.
        travelled += gap.Distance / closing;
    }
    return std::nullopt;
}

} // namespace engine::geometry
