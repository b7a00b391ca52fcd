#pragma once

#include "engine/render/batch.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/skin.h"

#include <variant>

/// Everything that one picture shows, as plain data: planning fills it from the scene, and gl::Pipeline draws it.
/// Its pointers are good until the scene next changes.
namespace engine {

class MeshRenderer;

/// The part of a mesh that a decal covers.
struct DecalPatch {
    const std::vector<std::uint32_t>* Indices = nullptr;
    /// Into the cube of size 1 that the decal fills.
    Mat4 MeshToDecal{1};
    BoundingBox WorldBounds;
};

struct MeshDraw {
    MeshRef Geometry;
    const Material* Look = nullptr;
    Mat4 Matrix{1};
    /// Poses the mesh instead of the matrix.
    const Skin* Bones = nullptr;
    /// Set if the mesh stands still for as long as this renderer lasts.
    Handle<MeshRenderer> StaticOwner;
    /// From the camera.
    float Distance = 0;
    std::optional<DecalPatch> Patch;
};

struct BlendedDraw {
    std::variant<MeshDraw, const Batch*> What;
    int Queue = 0;
    float Distance = 0;
    int Order = 0;
};

struct OutlineDraw {
    MeshDraw Shape;
    Color Tint;
    float Width = 0;
};

/// What one camera sees.
struct FrameView {
    Mat4 WorldToClip{1};
    Vec3 Eye;
    bool IsOverlay = false;
    std::vector<MeshDraw> Solid;
    std::vector<OutlineDraw> Outlines;
    /// In drawing order.
    std::vector<BlendedDraw> Blended;
};

struct ShadowView {
    Mat4 WorldToClip{1};
    int Resolution = 0;
    float TexelMetres = 0;
    std::vector<MeshDraw> Casters;
    /// While this stays the same, the map drawn last time still holds.
    std::optional<std::size_t> Signature;

    /// Looks along the sunlight at `center`, moved to a whole texel so that edges do not crawl.
    static ShadowView Around(Vec3 center, Vec3 towardsSun, ShadowSettings settings);
};

struct FrameLight {
    Vec3 Position;
    Vec3 Direction;
    Color Tint;
    float Intensity = 0;
    float Range = 0;
    float SpotAngle = 0;
};

struct Frame {
    glm::ivec2 Size{1};
    float Seconds = 0;
    Atmosphere Air;
    QualityLevel Quality;
    std::optional<Color> Backdrop;
    std::vector<FrameLight> Lights;
    /// A map that is left out shades nothing.
    std::optional<ShadowView> StaticShadows;
    std::optional<ShadowView> MovingShadows;
    std::vector<FrameView> Views;
    BatchList Batches;
    /// Those of Batches that go on the screen, in drawing order.
    std::vector<const Batch*> ScreenBatches;
};

} // namespace engine
