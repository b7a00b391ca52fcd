#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// What the bake tool writes and the game reads. Lengths are in metres. A front face's corners run clockwise
/// when seen from outside, so cross(b - a, c - a) is its normal. Texture coordinate (0, 0) is the image's top left.
namespace engine {

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
    /// An sRGB tint of the material's colour; the fourth byte is baked occlusion, 255 being open sky.
    std::array<std::uint8_t, 4> Tint{255, 255, 255, 255};
    /// For the material's shader to interpret. "lit" reads: layer of its texture array, edge wear, dirt, glow.
    std::array<std::uint8_t, 4> Surface{};
};

struct SkinWeights {
    std::array<std::uint8_t, 4> Bones{};   ///< Indices into ModelData::Bones.
    std::array<std::uint8_t, 4> Weights{}; ///< They sum to 255.
};

/// The offsets of the vertices that a blend shape moves, at its full weight of 100.
struct BlendShapeData {
    std::string Name;
    std::vector<std::uint32_t> Vertices;
    std::vector<Vec3> PositionOffsets;
    std::vector<Vec3> NormalOffsets; ///< May be empty.
    ENGINE_FIELDS(Name, Vertices, PositionOffsets, NormalOffsets)
};

/// Triangles of one material: one draw call.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<SkinWeights> Skin; ///< One per vertex, or empty for a rigid mesh.
    std::vector<BlendShapeData> BlendShapes;
    ENGINE_FIELDS(Vertices, Indices, Skin, BlendShapes)
};

enum class BlendMode { Opaque, Cutout, Alpha, Additive, Multiply };

struct MaterialData {
    std::string Shader = "lit"; ///< Names a program in content/shaders/.
    BlendMode Blend = BlendMode::Opaque;
    bool IsDoubleSided = false;
    std::map<std::string, float> Floats;
    std::map<std::string, Vec4> Vectors;
    std::map<std::string, Vec4> Colors;          ///< sRGB.
    std::map<std::string, std::string> Textures; ///< Property to NAME of textures/NAME.png.
    ENGINE_FIELDS(Shader, Blend, IsDoubleSided, Floats, Vectors, Colors, Textures)
};

/// Something drawn at a node.
struct RendererData {
    int Node = 0;
    MaterialData Material;
    /// Finest first. An empty mesh draws nothing at that level.
    std::vector<MeshData> Levels;
    /// Level n + 1 takes over at LevelDistances[n] from the camera; one entry more hides the renderer beyond it.
    std::vector<float> LevelDistances;
    bool CastsShadow = true;
    ENGINE_FIELDS(Node, Material, Levels, LevelDistances, CastsShadow)
};

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

struct ColliderData {
    int Node = 0;
    ColliderShape Shape = ColliderShape::Box;
    bool IsTrigger = false;
    Vec3 Center;
    Vec3 Size{1}; ///< A box's full extents.
    float Radius = 0.5f;
    float Height = 1; ///< A capsule's, caps included.
    int Axis = 1;     ///< A capsule's long axis.
    std::vector<Vec3> Vertices;
    std::vector<std::uint32_t> Indices;
    ENGINE_FIELDS(Node, Shape, IsTrigger, Center, Size, Radius, Height, Axis, Vertices, Indices)
};

/// Becomes a scene object: a moving part, a bone, or an anchor that game code finds by name.
struct NodeData {
    std::string Name;
    int Parent = -1; ///< An earlier node, or -1 for the object that the model is added to.
    Vec3 Position;
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1};
    std::string Tag;
    ENGINE_FIELDS(Name, Parent, Position, Rotation, Scale, Tag)
};

struct BoneData {
    int Node = 0;
    Mat4 InverseBind{1}; ///< From the model's space to the bone's, in the bind pose.
};

/// The file models/NAME.model.
struct ModelData {
    std::vector<NodeData> Nodes;
    std::vector<BoneData> Bones; ///< At most 64, shared by all skinned meshes, whose vertices are in model space.
    std::vector<RendererData> Renderers;
    std::vector<ColliderData> Colliders;
    ENGINE_FIELDS(Nodes, Bones, Renderers, Colliders)
};

} // namespace engine
