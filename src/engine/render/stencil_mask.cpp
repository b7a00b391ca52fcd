/*
 * Builds an unlit sphere that writes to the stencil, ignores depth, and neither casts shadows nor
 * takes decals.
 */
#include "engine/render/stencil_mask.h"

#include "engine/render/mesh_renderer.h"

namespace engine {

MeshRenderer& AddStencilMask(Object& object) {
    const MaterialRef material = Material::Create("unlit");
    material->Queue = queue::StencilMask;
    material->Stencil = StencilMode::Write;
    // Keeps the mask open when the camera is inside the ball and sees only back faces.
    material->IsDoubleSided = true;
    material->TestsDepth = false;
    MeshRenderer& renderer = object.Add<MeshRenderer>(Mesh::Sphere(), material);
    renderer.CastsShadow = false;
    renderer.ReceivesDecals = false;
    return renderer;
}

} // namespace engine
