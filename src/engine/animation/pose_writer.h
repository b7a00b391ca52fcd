#pragma once

#include "engine/animation/layer_player.h"
#include "engine/core/handle.h"

namespace engine {

class Object;

/// Ties a controller's slots to one object's nodes and blend shapes, and puts poses on them.
class PoseWriter {
public:
    /// Takes the nodes' present pose as their rest pose. A missing node is logged as an error.
    PoseWriter(const Controller& controller, Object& root);

    /// In the root's own scale; 0 if the controller names no hips.
    float HipHeight() const { return _hipHeight; }
    void Write(std::span<const LayerPlayer> layers);

private:
    struct NodeBinding {
        int Slot;
        Channel Kind;
        Handle<Object> Node;
        Vec4 Rest;
    };

    void BindNode(const Controller& controller, int slot, Object& root);
    std::vector<float> MaskOf(const Controller::Layer& layer, Object& root) const;

    std::vector<NodeBinding> _nodes;
    std::vector<std::vector<float>> _masks; ///< By layer, then by slot.
    Pose _rest;
    Pose _pose;
    Pose _scratch;
    float _hipHeight = 0;
};

} // namespace engine
