#pragma once

#include "engine/assets/model.h"

namespace engine {

/// Adds the baked model under `parent`, with its nodes, renderers and colliders:
///
///     AddModel(object, "props/barrel");
ModelNodes AddModel(Object& parent, std::string_view name);
/// The same without colliders, for what is only looked at.
ModelNodes AddModelLook(Object& parent, std::string_view name);

/// Puts a MeshRenderer on the node of each of the model's renderers. `model` must last as long as the world.
void AddRenderers(const ModelNodes& nodes, const ModelData& model);

} // namespace engine
