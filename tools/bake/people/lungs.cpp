#include "bake/people/lungs.h"

#include "bake/kit/mesh.h"
#include "bake/kit/shapes.h"

namespace bake::people {
namespace {

constexpr float Apart = 0.062f; ///< From the middle to each lung's centre.

/// One lung, for the side whose x has this sign: rounded against the ribs, flat towards the heart, narrowing to its
/// apex and hollowed over the diaphragm.
Mesh Lung(float side) {
    Mesh lung = Sphere(1, 28);
    for (Vertex& vertex : lung.Vertices) {
        Vec3 p = vertex.Position;
        const float taper = p.y > 0 ? 1 - 0.5f * p.y * p.y : 1;
        p.x *= taper * (p.x * side < 0 ? 0.55f : 1.0f);
        p.z *= taper;
        if (p.y < -0.55f) p.y = -0.55f - (p.y + 0.55f) * 0.3f + 0.12f * (1 - p.x * p.x - p.z * p.z);
        vertex.Position = Vec3(side * Apart, 0, 0) + p * Vec3(side > 0 ? 0.056f : 0.05f, 0.1f, 0.07f);
    }
    ComputeNormals(lung);
    return lung;
}

Mesh Airways() {
    Mesh airways = Transformed(Cylinder(0.008f, 0.008f, 0.07f, 10), glm::translate(Mat4(1), Vec3(0, 0.1f, -0.01f)));
    for (const float side : {-1.0f, 1.0f})
        Append(airways, Sweep({{0, 0.1f, -0.01f}, {side * 0.025f, 0.07f, -0.008f}, {side * Apart * 0.8f, 0.03f, 0}},
                              0.0065f, 0.004f, 8));
    return airways;
}

/// Breathing in swells each lung out from its centre and down; breathing out shrinks it.
engine::BlendShapeData Breath(const Mesh& mesh, std::string name, float swell, float drop) {
    engine::BlendShapeData shape{.Name = std::move(name)};
    for (std::uint32_t vertex = 0; vertex < mesh.Vertices.size(); ++vertex) {
        const Vec3 p = mesh.Vertices[vertex].Position;
        if (p.y > 0.095f && std::abs(p.x) < 0.012f) continue; // The windpipe stays.
        const Vec3 center(p.x < 0 ? -Apart : Apart, 0, 0);
        shape.Vertices.push_back(vertex);
        shape.PositionOffsets.push_back((p - center) * swell + Vec3(0, -drop * (0.1f - p.y) * 4, 0));
    }
    return shape;
}

} // namespace

engine::ModelData BakeLungs() {
    Mesh mesh = Lung(-1);
    Append(mesh, Lung(1));
    Append(mesh, Airways());
    Weld(mesh);
    mesh.BlendShapes = {Breath(mesh, "Inhale", 0.12f, 0.004f), Breath(mesh, "Exhale", -0.07f, -0.002f)};
    engine::ModelData model;
    model.Nodes.push_back({.Name = "Lungs"});
    engine::RendererData& renderer = model.Renderers.emplace_back();
    renderer.Material.Colors["_Color"] = Vec4(0.86f, 0.52f, 0.5f, 1);
    renderer.Material.Floats["_Smoothness"] = 0.55f;
    renderer.Levels.push_back(std::move(mesh));
    renderer.CastsShadow = false;
    return model;
}

void PlanLungs(Plan& plan) {
    plan.push_back({.Name = "people/lungs",
                    .Inputs = {"tools/bake/people/lungs.cpp", "tools/bake/kit/shapes.cpp", "tools/bake/kit/mesh.cpp"},
                    .Run = [](const Output& output) { output.WriteRecord("models/people/lungs.model", BakeLungs()); }});
}

} // namespace bake::people
