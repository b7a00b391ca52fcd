#pragma once

#include "engine/core/color.h"
#include "engine/render/batch_source.h"

namespace engine {

/// A flat strip through its points, turned to the camera: a laser, a rope, a path on the ground.
class LineRenderer final : public BatchSource {
public:
    explicit LineRenderer(float width = 0.02f, Color tint = {}) : Width(width), StartColor(tint), EndColor(tint) {}

    /// In the world, or in the object's own space if not UsesWorldSpace.
    std::vector<Vec3> Points;
    bool UsesWorldSpace = true;
    /// Metres across.
    float Width;
    /// At the first point and at the last, with the points between shaded in proportion.
    Color StartColor;
    Color EndColor;
    /// Glows, adding light, rather than covering what lies behind.
    bool IsAdditive = false;

    void SetPosition(int index, Vec3 point) { Points.at(index) = point; }
    Vec3 GetPosition(int index) const { return Points.at(index); }

private:
    void AddBatches(BatchList& batches, const Object& eye) const override;
};

} // namespace engine
