#pragma once

#include "engine/render/batch.h"
#include "engine/render/roster.h"

namespace engine {

/// Base of what is drawn as batches turned towards the camera: particles, lines and sprites.
class BatchSource : public Rostered<BatchSource> {
public:
    /// Called only for a frame that is drawn. `eye` is the main camera's object.
    virtual void AddBatches(BatchList& batches, const Object& eye) const = 0;

protected:
    /// For vertices that are given in the world.
    BatchPlacement PlacementAt(Vec3 sortPoint) const { return {.OnLayer = Owner().GetLayer(), .SortPoint = sortPoint}; }
};

} // namespace engine
