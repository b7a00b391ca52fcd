/*
 * Builds a baked model under a parent in two steps, first the look (nodes and renderers) and then
 * colliders on the same nodes.
 */
#include "engine/render/add_model.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ModelNodes AddModel(Object& parent, std::string_view name) {
    ModelNodes nodes = AddModelLook(parent, name);
    AddColliders(nodes, LoadModel(name));
    return nodes;
}

ModelNodes AddModelLook(Object& parent, std::string_view name) {
    const ModelData& model = LoadModel(name);
    ModelNodes nodes = AddModelNodes(parent, model);
    AddRenderers(nodes, model);
    return nodes;
}

void AddRenderers(const ModelNodes& nodes, const ModelData& model) {
    // One skin is shared by the renderers of this instance; a model without bones passes them
    // null.
    const SkinRef skin = model.Bones.empty() ? nullptr : std::make_shared<Skin>(model, nodes);
    for (const RendererData& renderer : model.Renderers) nodes.at(renderer.Node)->Add<MeshRenderer>(renderer, skin);
}

} // namespace engine
