#pragma once

#include "bake/kit/mesh.h"

/// Solids with normals, and texture coordinates in metres. A bevel is one cut face that is shaded as if it were round;
/// its vertices carry full edge wear.
namespace bake {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// Centred on the origin.
Mesh Box(Vec3 size, float bevel = 0);
/// One face in the ground plane, looking up.
Mesh Plane(Vec2 size);
/// Centred, along Y. A top radius of 0 makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides = 12, float bevel = 0);
Mesh Sphere(float radius, int sides = 12);
/// Between an ellipsoid (`squareness` 0) and a box (1): sacks, cushions, moulded cases.
Mesh Pillow(Vec3 size, float squareness, int sides = 12);
/// A ring lying in the ground plane.
Mesh Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);

/// Turns a profile of (radius, y) points about Y, through `arc` degrees from +Z towards +X. The profile runs up
/// the outside, and down again for an inside.
Mesh Lathe(const Outline& profile, int sides = 12, float bevel = 0, float arc = 360);
/// A simple polygon in the XY plane, made `depth` thick along Z and centred on that plane.
Mesh Extrude(Outline outline, float depth, float bevel = 0);
/// A capped tube along a path, tapering from one radius to the other.
Mesh Sweep(const Path& path, float startRadius, float endRadius, int sides = 6);

/// The path with each corner replaced by a curve that starts at most `radius` before it.
Path Rounded(const Path& path, float radius, int steps = 3);
/// The outline with its corners rounded the same way; an open one keeps its ends.
Outline Rounded(const Outline& outline, float radius, bool isClosed, int steps = 3);
/// Triples of indices into a simple polygon.
std::vector<int> Triangulate(const Outline& polygon);

} // namespace bake
