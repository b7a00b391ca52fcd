#pragma once

#include "engine/render/roster.h"

namespace engine {

/// A viewpoint that a CameraRig can show: its object's pose, a field of view and a hand-held tremble. Of those that
/// are running, the rig shows the highest priority, and among equals the one enabled last.
class VirtualCamera final : public Rostered<VirtualCamera> {
public:
    explicit VirtualCamera(int priority = 0, float fieldOfView = 60) : Priority(priority), FieldOfView(fieldOfView) {}

    int Priority;
    float FieldOfView;

    /// At gains of 1 the view wanders by about a degree, about once a second.
    float AmplitudeGain = 0;
    float FrequencyGain = 1;
};

} // namespace engine
