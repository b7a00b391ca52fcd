#pragma once

#include "engine/assets/model_data.h"
#include "engine/core/handle.h"

namespace engine {

class Object;

/// The baked models/NAME.model, read once and kept as long as the world.
const ModelData& LoadModel(std::string_view name);

/// A model's nodes as scene objects, in the order of ModelData::Nodes.
using ModelNodes = std::vector<Handle<Object>>;

/// Adds only the bare nodes under `parent`. The render and physics layers dress them.
ModelNodes AddModelNodes(Object& parent, const ModelData& model);

} // namespace engine
