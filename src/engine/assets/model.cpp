/*
 * Loads baked models through a cache that belongs to the world, and builds their node trees as
 * scene objects.
 */
#include "engine/assets/model.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/binary.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct ModelCache final : Module {
    // Entries of a std::map stay put as others are added, so references from LoadModel remain
    // valid.
    std::map<std::string, ModelData, std::less<>> ByName;
};

} // namespace

const ModelData& LoadModel(std::string_view name) {
    auto& cache = World::Get<ModelCache>().ByName;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::string bytes = ReadContent("models/" + std::string(name) + ".model");
    return cache.emplace(name, FromBinary<ModelData>(bytes)).first->second;
}

ModelNodes AddModelNodes(Object& parent, const ModelData& model) {
    ModelNodes nodes;
    nodes.reserve(model.Nodes.size());
    for (const NodeData& node : model.Nodes) {
        // Parents must precede their children; at() throws for a parent that has not been added
        // yet.
        Object& object = (node.Parent < 0 ? parent : *nodes.at(node.Parent)).AddChild(node.Name);
        object.SetLocalPose(node.Position, node.Rotation);
        object.SetLocalScale(node.Scale);
        object.SetTag(node.Tag);
        nodes.emplace_back(object);
    }
    return nodes;
}

} // namespace engine
