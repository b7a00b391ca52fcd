#pragma once

#include "engine/animation/layer_player.h"
#include "engine/core/handle.h"

namespace engine {

class MeshRenderer;
class Object;

/// Ties a controller's slots to one object's nodes and blend shapes, and puts poses on them.
class PoseWriter {
public:
    /// Takes the nodes' present pose as their rest pose. A missing node is logged as an error; a missing blend shape
    /// is not, since a cheap body may go without a face.
    PoseWriter(const Controller& controller, Object& root);

    /// In the root's own scale; 0 if the controller names no hips.
    float HipHeight() const { return _hipHeight; }
    void Blend(std::span<const LayerPlayer> layers);
    void WriteNodes() const;
    void WriteShapes() const;

private:
    struct NodeBinding {
        int Slot;
        Channel Kind;
        Handle<Object> Node;
        Vec4 Rest;
    };

    struct ShapeBinding {
        int Slot;
        Handle<MeshRenderer> Renderer;
        int Shape;
    };

    void BindShape(const Controller& controller, int slot, Object& root);
    void BindNode(const Controller& controller, int slot, Object& root);
    std::vector<float> MaskOf(const Controller::Layer& layer, Object& root) const;

    std::vector<NodeBinding> _nodes;
    std::vector<ShapeBinding> _shapes;
    std::vector<std::vector<float>> _masks; ///< By layer, then by slot.
    Pose _rest;
    Pose _pose;
    Pose _scratch;
    float _hipHeight = 0;
};

} // namespace engine
