#pragma once

#include "engine/assets/model_data.h"
#include "engine/render/volumes.h"

#include <memory>
#include <span>

namespace engine {

class Mesh;
using MeshRef = std::shared_ptr<Mesh>;

/// Triangles ready to be drawn. They reach the graphics card when they first are.
class Mesh {
public:
    static MeshRef Create(MeshData data);
    /// The one mesh for data that lasts as long as the world, as that of LoadModel does.
    static MeshRef Shared(const MeshData& data);

    // Of size 1, around the origin. The quad faces -Z.
    static MeshRef Quad();
    static MeshRef Cube();
    static MeshRef Sphere();

    explicit Mesh(std::shared_ptr<const MeshData> data);

    const MeshData& Data() const { return *_data; }
    /// With the blend shapes applied.
    const std::vector<Vertex>& Vertices() const { return _blended.empty() ? _data->Vertices : _blended; }
    /// Holds the mesh with any one blend shape at full weight.
    const BoundingBox& Bounds() const { return _bounds; }

    /// One weight, 0..100, for each of Data().BlendShapes. Never call this on a shared mesh.
    void Blend(std::span<const float> weights);
    /// Changes whenever Vertices does.
    int Version() const { return _version; }

private:
    std::shared_ptr<const MeshData> _data;
    BoundingBox _bounds;
    std::vector<Vertex> _blended;
    std::vector<float> _weights;
    int _version = 0;
};

} // namespace engine
