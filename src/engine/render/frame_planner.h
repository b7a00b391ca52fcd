#pragma once

#include "engine/render/frame.h"

namespace engine {

class Camera;

/// Reads the scene into a Frame: culls, picks levels of detail and lights, lays decals and sorts.
class FramePlanner {
public:
    /// `frame` comes with its size, atmosphere, quality and the canvas's batches.
    void Plan(Frame& frame);

private:
    void PlanShadows(Frame& frame, const Camera& camera);

    /// It follows the camera in leaps, since each one costs a new static shadow map.
    std::optional<Vec3> _staticShadowCenter;
};

} // namespace engine
