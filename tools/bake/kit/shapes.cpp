/*
 * Generates closed and open solids from a few measures, outlines or paths. Each shape defines a
 * function that yields a vertex for grid coordinates, lays quads and triangles between such
 * vertices, and welds the result. AddTriangle winds by the normals, so a shape has to get its
 * normals right rather than its corner order. Outlines run counterclockwise and profiles run
 * upward for their normals to point outward; SidesOf turns either into shaded sides. Bevels are
 * marked as worn.
 */
#include "bake/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

using engine::Length;
using engine::Normalized;
using engine::Pi;

/// Outlines are shaded smooth across corners that turn by less than 40 degrees.
constexpr float SmoothCosine = 0.766f;

/// One side of an outline, with the normals to shade its ends by.
struct Side {
    // Both ends have a normal of their own, so one end can be smooth while the other is sharp.
    Vec2 From, To;
    Vec2 FromNormal, ToNormal;
    bool IsBevel = false;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Points to the right of the direction of travel: going from (0, 0) to (1, 0) gives (0, -1), which
// is outward on a counterclockwise outline.
Vec2 OutwardNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

// Positive for a counterclockwise polygon, negative for a clockwise one.
float SignedArea(const Outline& polygon) {
    float sum = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index)
        sum += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    return sum / 2;
}

Vertex Worn(Vertex vertex, bool isWorn = true) {
    vertex.Surface[surface::Wear] = isWorn ? 255 : 0;
    return vertex;
}

// The projection follows `faceNormal` and not the shading normal, so that adjoining strips can
// share one projection and the texture runs on across them.
Vertex Projected(Vec3 position, Vec3 normal, Vec3 faceNormal) {
    return {position, normal, BoxUv(position, faceNormal)};
}

// Taking at most 0.45 of the side leaves a piece in the middle even when both of its corners are
// cut.
Vec2 Retreat(Vec2 corner, Vec2 towards, float distance) {
    return corner + Normalized(towards - corner) * std::min(distance, Length(towards - corner) * 0.45f);
}

std::vector<Side> SidesOf(const Outline& points, bool isClosed, float bevel) {
    std::vector<Side> sides;
    for (std::size_t index = 0; index + (isClosed ? 0 : 1) < points.size(); ++index) {
        const Vec2 from = points[index], to = points[(index + 1) % points.size()];
        // A side without length has no direction to take a normal from.
        if (from != to) sides.push_back({from, to, OutwardNormal(from, to), OutwardNormal(from, to)});
    }
    // Fixed before the loop, because bevels are appended to the same list and must not be treated
    // as sides with corners of their own.
    const std::size_t count = sides.size();
    for (std::size_t index = 0; index + (isClosed ? 0 : 1) < count; ++index) {
        Side& before = sides[index];
        Side& after = sides[(index + 1) % count];
        // A regular polygon of 12 sides turns by 30 degrees, whose cosine 0.866 passes, so it
        // shades round. A hexagon turns by 60 degrees, gives 0.5 and stays sharp or gets a bevel,
        // which only convex corners receive.
        if (glm::dot(before.ToNormal, after.FromNormal) > SmoothCosine) {
            before.ToNormal = after.FromNormal = Normalized(before.ToNormal + after.FromNormal);
        } else if (bevel > 0 && Cross(before.ToNormal, after.FromNormal) > 0) {
            before.To = Retreat(before.To, before.From, bevel);
            after.From = Retreat(after.From, after.To, bevel);
            // `before` and `after` must not be used beyond this point, since the push may move the
            // list they refer to.
            sides.push_back({before.To, after.From, before.ToNormal, after.FromNormal, true});
        }
    }
    return sides;
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    const std::size_t count = outline.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 before = OutwardNormal(outline[(index + count - 1) % count], outline[index]);
        const Vec2 after = OutwardNormal(outline[index], outline[(index + 1) % count]);
        // Moves the corner so that both adjoining sides retreat by `distance`: at a right angle
        // the divisor is 1, on a straight run 2. The floor of 0.4 limits how far a very sharp
        // corner travels. There is one point out for each point in, which Extrude relies on.
        inset.push_back(outline[index] - (before + after) * distance / std::max(1 + glm::dot(before, after), 0.4f));
    }
    return inset;
}

template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& points, float radius, bool isClosed, int steps) {
    if (radius <= 0) return points;
    std::vector<Point> rounded;
    const auto add = [&](Point point) {
        // Skips points that nearly coincide, as when two arcs meet in the middle of a short edge.
        if (rounded.empty() || Length(point - rounded.back()) > 1e-5f) rounded.push_back(point);
    };
    const std::size_t count = points.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Point corner = points[index];
        if (!isClosed && (index == 0 || index + 1 == count)) {
            add(corner);
            continue;
        }
        const auto toward = [&](Point other) {
            // An arc takes at most half of each edge, so the arcs of neighbouring corners cannot
            // overlap.
            return corner + Normalized(other - corner) * std::min(radius, Length(other - corner) / 2);
        };
        const Point from = toward(points[(index + count - 1) % count]), to = toward(points[(index + 1) % count]);
        // Traces a quadratic curve from `from` to `to` that is pulled toward the corner; at t =
        // 0.5 it lies at (from + 2 corner + to) / 4. `steps` must be at least 1.
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            add(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    // On a closed outline the last arc may end where the first began.
    if (isClosed && Length(rounded.front() - rounded.back()) < 1e-5f) rounded.pop_back();
    return rounded;
}

Mesh Welded(Mesh mesh) {
    Weld(mesh);
    return mesh;
}

} // namespace

Mesh Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // Leaves at least a tenth of each half size as a flat face.
    bevel = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    // The point of the face across `axis` that is nearest to the corner with these signs.
    const auto at = [&](Vec3 signs, int axis, int uvAxis) {
        Vec3 normal(0), uvNormal(0);
        normal[axis] = signs[axis];
        uvNormal[uvAxis] = 1;
        // Starts at the corner of a box shrunk by the bevel and moves out along one axis. With
        // size 2 and bevel 0.1, the X point of the positive corner is (1, 0.9, 0.9).
        return Projected(signs * (half - bevel) + normal * bevel, normal, uvNormal);
    };
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        // Pairing each axis only with the next one visits each of the 12 edges once: 3 axes with 4
        // sign pairs.
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const auto signs = [&](float a, float b, float c) {
            Vec3 result;
            result[axis] = a, result[second] = b, result[third] = c;
            return result;
        };
        for (const float face : {-1.0f, 1.0f}) {
            AddQuad(mesh, at(signs(face, -1, -1), axis, axis), at(signs(face, 1, -1), axis, axis),
                    at(signs(face, 1, 1), axis, axis), at(signs(face, -1, 1), axis, axis));
            for (const float edge : {-1.0f, 1.0f}) {
                const Vec3 start = signs(face, edge, -1), end = signs(face, edge, 1);
                // The strip joins two faces but keeps the projection of the first, so the texture
                // continues over the bevel. Without a bevel the strip has no area and vanishes.
                AddQuad(mesh, Worn(at(start, axis, axis)), Worn(at(end, axis, axis)), Worn(at(end, second, axis)),
                        Worn(at(start, second, axis)));
                // Each corner touches all three axes, so doing them for X alone covers the 8
                // corners once.
                if (axis != 0) continue;
                for (const Vec3& corner : {start, end})
                    AddTriangle(mesh, Worn(at(corner, 0, 0)), Worn(at(corner, 1, 0)), Worn(at(corner, 2, 0)));
            }
        }
    }
    return Welded(mesh);
}

Mesh Plane(Vec2 size) {
    const auto at = [&](float x, float z) {
        return Projected({x * size.x / 2, 0, z * size.y / 2}, engine::axis::Up, engine::axis::Up);
    };
    Mesh mesh;
    AddQuad(mesh, at(-1, -1), at(-1, 1), at(1, 1), at(1, -1));
    return Welded(mesh);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel) {
    const float half = height / 2;
    // The profile begins and ends on the axis, which closes both ends. With a top radius of 0 the
    // last two points coincide and SidesOf drops that side, leaving a cone.
    return Lathe({{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}}, sides, bevel);
}

Mesh Sphere(float radius, int sides) { return Pillow(Vec3(radius * 2), 0, sides); }

Mesh Pillow(Vec3 size, float squareness, int sides) {
    const int rings = std::max(sides / 2, 2);
    // An exponent of 1 gives an ellipsoid, and 0.15 pushes the surface out almost to a box.
    const float exponent = engine::Lerp(1.0f, 0.15f, squareness);
    // The sign is restored after the power. Values near zero are cut off because a rounding
    // remainder of 4e-8 to the power 0.15 would be about 0.08, and the poles would not close.
    const auto power = [](float value, float by) {
        return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), by), value);
    };
    const auto at = [&](int side, int ring) {
        const float around = 2 * Pi * side / sides, up = Pi * ring / rings - Pi / 2;
        const auto shape = [&](float by) {
            const float level = power(std::cos(up), by);
            return Vec3(level * power(std::sin(around), by), power(std::sin(up), by),
                        level * power(std::cos(around), by));
        };
        // The normal uses the complementary exponent and divides by the size, which keeps it
        // perpendicular to the stretched surface.
        return Vertex{shape(exponent) * size / 2.0f, glm::normalize(shape(2 - exponent) / size),
                      Vec2(around * (size.x + size.z) / 4, -up * (size.y + std::min(size.x, size.z)) / 4)};
    };
    Mesh mesh;
    // The rows at the poles have quads with two equal corners, which AddQuad reduces to triangles.
    // The last column ends at a full turn and not at 0, so the texture does not run backwards
    // there.
    for (int ring = 0; ring < rings; ++ring)
        for (int side = 0; side < sides; ++side)
            AddQuad(mesh, at(side, ring), at(side + 1, ring), at(side + 1, ring + 1), at(side, ring + 1));
    return Welded(mesh);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    const auto at = [&](int side, int tubeSide) {
        const float around = 2 * Pi * side / sides, over = 2 * Pi * tubeSide / tubeSides;
        const Vec3 outward(std::sin(around), 0, std::cos(around));
        // At `over` = 0 the normal points away from the ring's centre, and a quarter turn later it
        // points up.
        const Vec3 normal = outward * std::cos(over) + engine::axis::Up * std::sin(over);
        return Vertex{outward * radius + normal * tubeRadius, normal, {around * radius, over * tubeRadius}};
    };
    Mesh mesh;
    for (int side = 0; side < sides; ++side)
        for (int over = 0; over < tubeSides; ++over)
            AddQuad(mesh, at(side, over), at(side + 1, over), at(side + 1, over + 1), at(side, over + 1));
    return Welded(mesh);
}

Mesh Lathe(const Outline& profile, int sides, float bevel, float arc) {
    // One radius scales the texture around the whole shape, so its columns line up from side to
    // side even where the profile narrows.
    float widest = 0;
    for (const Vec2& point : profile) widest = std::max(widest, point.x);
    Mesh mesh;
    for (const Side& side : SidesOf(profile, false, bevel)) {
        // Nearly level sides are textured from above, because wrapping would squeeze the texture
        // together toward the axis.
        const bool isLevel = std::abs(OutwardNormal(side.From, side.To).y) > 0.8f;
        const auto at = [&](Vec2 point, Vec2 normal, int step) {
            // `arc` is in degrees. Below 360 the two cut ends stay open.
            const float angle = glm::radians(arc) * step / sides;
            const auto turn = [&](Vec2 flat) {
                return Vec3(flat.x * std::sin(angle), flat.y, flat.x * std::cos(angle));
            };
            const Vec2 uv = isLevel ? BoxUv(turn(point), engine::axis::Up) : Vec2(angle * widest, -point.y);
            return Worn({turn(point), turn(normal), uv}, side.IsBevel);
        };
        for (int step = 0; step < sides; ++step)
            AddQuad(mesh, at(side.From, side.FromNormal, step), at(side.From, side.FromNormal, step + 1),
                    at(side.To, side.ToNormal, step + 1), at(side.To, side.ToNormal, step));
    }
    return Welded(mesh);
}

Mesh Extrude(Outline outline, float depth, float bevel) {
    // Repeated points must go first: SidesOf skips sides without length, and the bevels below need
    // side `index` to start at outline point `index`. The outline must not be empty.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.front() == outline.back()) outline.pop_back();
    // Inset and the side normals need a counterclockwise outline to tell inside from outside.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    // The two bevels take at most 90 percent of the depth, so some wall remains between them.
    bevel = std::min(bevel, depth * 0.45f);
    const Outline cap = Inset(outline, bevel);
    // Triangulated on the full outline and applied to the inset one, which has the same points in
    // the same order.
    const std::vector<int> capTriangles = Triangulate(outline);
    // No bevel here: the walls only share or split their normals, and the bevels run along the
    // caps.
    const std::vector<Side> sides = SidesOf(outline, true, 0);

    Mesh mesh;
    const auto onCap = [&](std::size_t index, float end) {
        // The remainder lets the last side ask for the point after the last, which is the first.
        return Projected({cap[index % cap.size()], end * depth / 2}, {0, 0, end}, {0, 0, end});
    };
    for (const float end : {-1.0f, 1.0f})
        for (auto corner = capTriangles.begin(); corner != capTriangles.end(); corner += 3)
            AddTriangle(mesh, onCap(corner[0], end), onCap(corner[1], end), onCap(corner[2], end));
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Side& side = sides[index];
        const Vec3 facing(OutwardNormal(side.From, side.To), 0);
        const auto onSide = [&](Vec2 point, Vec2 normal, float end, Vec3 uvNormal) {
            // With depth 1 and bevel 0.1 the walls end at 0.4 either way and the caps lie at 0.5.
            return Projected({point, end * (depth / 2 - bevel)}, {normal, 0}, uvNormal);
        };
        AddQuad(mesh, onSide(side.From, side.FromNormal, -1, facing), onSide(side.To, side.ToNormal, -1, facing),
                onSide(side.To, side.ToNormal, 1, facing), onSide(side.From, side.FromNormal, 1, facing));
        for (const float end : {-1.0f, 1.0f})
            AddQuad(mesh, Worn(onSide(side.From, side.FromNormal, end, engine::axis::Forward)),
                    Worn(onSide(side.To, side.ToNormal, end, engine::axis::Forward)), Worn(onCap(index + 1, end)),
                    Worn(onCap(index, end)));
    }
    return Welded(mesh);
}

Mesh Sweep(const Path& path, float startRadius, float endRadius, int sides) {
    // The path needs at least two points, and some length for the radius to be spread over.
    const std::size_t last = path.size() - 1;
    std::vector<float> distances{0};
    for (std::size_t index = 0; index < last; ++index)
        distances.push_back(distances.back() + engine::Distance(path[index], path[index + 1]));

    std::vector<std::vector<Vertex>> rings;
    Vec3 up = engine::axis::Up;
    for (std::size_t index = 0; index <= last; ++index) {
        // The sum of the directions before and after a point tilts its ring halfway into the bend.
        // At the ends the clamped index makes one of the two differences zero.
        const Vec3 heading = Normalized(Normalized(path[std::min(index + 1, last)] - path[index]) +
                                        Normalized(path[index] - path[index > 0 ? index - 1 : 0]));
        // Each ring starts from the last one's up, so that the tube does not twist.
        const Quat frame = engine::LookRotation(heading, up);
        up = frame * engine::axis::Up;
        // The radius follows length and not point count: from 1 to 0.5, a point at 1 of 4 units
        // gets 0.875.
        const float radius = engine::Lerp(startRadius, endRadius, distances[index] / distances.back());
        auto& ring = rings.emplace_back();
        // One more vertex than sides repeats the first position with a full turn added to its
        // texture coordinate, which makes the seam.
        for (int side = 0; side <= sides; ++side) {
            // The half step puts flats and not corners at the top: four sides have their corners
            // at 45, 135, 225 and 315 degrees.
            const float angle = 2 * Pi * (side + 0.5f) / sides;
            const Vec3 normal = frame * Vec3(std::sin(angle), std::cos(angle), 0);
            ring.push_back({path[index] + normal * radius, normal, {distances[index], angle * startRadius}});
        }
    }

    Mesh mesh;
    for (std::size_t index = 0; index < last; ++index)
        for (int side = 0; side < sides; ++side)
            AddQuad(mesh, rings[index][side], rings[index][side + 1], rings[index + 1][side + 1],
                    rings[index + 1][side]);
    // Each pair names an end ring and its neighbour inside, so that the cap's normal points away
    // from the tube. The cap is a fan around corner 0.
    for (const auto& [end, inner] : {std::pair<std::size_t, std::size_t>(0, 1), {last, last - 1}}) {
        const Vec3 normal = Normalized(path[end] - path[inner]);
        const auto at = [&](int side) { return Projected(rings[end][side].Position, normal, normal); };
        for (int side = 1; side + 1 < sides; ++side) AddTriangle(mesh, at(0), at(side), at(side + 1));
    }
    return Welded(mesh);
}

Path Rounded(const Path& path, float radius, int steps) { return RoundCorners(path, radius, false, steps); }

Outline Rounded(const Outline& outline, float radius, bool isClosed, int steps) {
    return RoundCorners(outline, radius, isClosed, steps);
}

std::vector<int> Triangulate(const Outline& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    // Reversing the indices and not the points gives isEar its counterclockwise order while the
    // results still refer to the caller's polygon.
    if (SignedArea(polygon) < 0) std::ranges::reverse(left);

    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        // An ear is a convex corner whose triangle holds none of the remaining points, borders
        // included. Points that coincide with one of its corners are ignored, so an outline may
        // touch itself there.
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 point = polygon[other];
                   return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                          Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
               });
    };
    std::vector<int> triangles;
    // After a whole round without an ear only slivers are left, and any of them may go.
    for (std::size_t index = 0, misses = 0; left.size() >= 3; index %= left.size()) {
        const int a = left[(index + left.size() - 1) % left.size()], b = left[index];
        const int c = left[(index + 1) % left.size()];
        // Misses are counted only when the ear test fails. Each triangle removes one point, so the
        // loop ends, and a polygon of n points gives n - 2 triangles, or none below three.
        if (isEar(polygon[a], polygon[b], polygon[c]) || ++misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            // `index` now stands on the following point; the loop header wraps it to 0 if the last
            // one was removed.
            left.erase(left.begin() + index);
            misses = 0;
        } else {
            ++index;
        }
    }
    return triangles;
}

} // namespace bake
