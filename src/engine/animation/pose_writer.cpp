/*
 * Binds a controller's slots to nodes and blend shapes once, then turns layers into poses and
 * writes them out. A pose holds offsets from each node's rest, not final values, so the layers can
 * mix without knowing the body. Blend has to run before WriteNodes or WriteShapes, which read the
 * pose it leaves behind.
 */
#include "engine/animation/pose_writer.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

PoseWriter::PoseWriter(const Controller& controller, Object& root) {
    for (int slot = 0; slot < std::ssize(controller.Slots); ++slot) {
        const Channel kind = controller.Slots[slot].Kind;
        // Each slot gets an entry even if nothing is bound to it, so slot numbers index every
        // pose. Zero means no offset, and for a rotation w = 1 is the identity.
        _rest.emplace_back(0, 0, 0, kind == Channel::Rotation ? 1 : 0);
        if (kind == Channel::BlendShape)
            BindShape(controller, slot, root);
        else
            BindNode(controller, slot, root);
    }
    // MaskOf reads _nodes and _rest, so the masks come after all the bindings.
    for (const Controller::Layer& layer : controller.Layers) _masks.push_back(MaskOf(layer, root));
    if (controller.Hips.empty()) return;
    for (const Object* node = &root.Require(controller.Hips); node != &root; node = node->Parent())
        _hipHeight += node->LocalPosition().y;
}

void PoseWriter::BindShape(const Controller& controller, int slot, Object& root) {
    // One slot may drive the same shape on several renderers.
    for (const Handle<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>())
        if (const int shape = renderer->FindBlendShape(controller.Slots[slot].Target); shape >= 0)
            _shapes.push_back({slot, renderer, shape});
}

void PoseWriter::BindNode(const Controller& controller, int slot, Object& root) {
    const auto& [name, kind] = controller.Slots[slot];
    Object* node = name.empty() ? &root : root.Find(name);
    if (!node) return log::Error("\"{}\" has no node \"{}\" for {} to move", root.Name(), name, controller.Name);
    const Vec4 rest = kind == Channel::Rotation   ? ToSample(node->LocalRotation())
                      : kind == Channel::Position ? Vec4(node->LocalPosition(), 0)
                                                  : Vec4(node->LocalScale(), 0);
    _nodes.push_back({slot, kind, node, rest});
}

std::vector<float> PoseWriter::MaskOf(const Controller::Layer& layer, Object& root) const {
    // Blend shapes and slots without a node keep 1, even in a masked layer.
    std::vector<float> mask(_rest.size(), 1.0f);
    if (layer.Mask.empty()) return mask;
    for (const NodeBinding& binding : _nodes) {
        const auto holdsNode = [&](const std::string& name) { return binding.Node->IsWithin(root.Require(name)); };
        mask[binding.Slot] = std::ranges::any_of(layer.Mask, holdsNode) ? 1.0f : 0.0f;
    }
    return mask;
}

void PoseWriter::Blend(std::span<const LayerPlayer> layers) {
    // Starting from rest keeps offsets from piling up between calls. The layers must come in the
    // controller's order, as the masks are matched by index.
    _pose = _rest;
    for (std::size_t index = 0; index < layers.size(); ++index)
        layers[index].Apply(_pose, _scratch, _masks[index], _hipHeight);
}

void PoseWriter::WriteShapes() const {
    // Whole numbers, because any change at all makes the renderer blend its mesh again.
    for (const ShapeBinding& binding : _shapes)
        if (MeshRenderer* renderer = binding.Renderer.Get())
            renderer->SetBlendShapeWeight(binding.Shape, std::round(Clamp(_pose[binding.Slot].x, 0.0f, 100.0f)));
}

void PoseWriter::WriteNodes() const {
    for (const NodeBinding& binding : _nodes) {
        Object* node = binding.Node.Get();
        if (!node) continue;
        const Vec4 value = _pose[binding.Slot];
        // Blending adds components, so a rotation needs normalizing before use. Scale offsets are
        // relative: 0.2 on a rest scale of 2 gives 2.4.
        if (binding.Kind == Channel::Rotation)
            node->SetLocalRotation(ToRotation(binding.Rest) * glm::normalize(ToRotation(value)));
        else if (binding.Kind == Channel::Position)
            node->SetLocalPosition(binding.Rest + value);
        else
            node->SetLocalScale(binding.Rest * (value + 1.0f));
    }
}

} // namespace engine
