/*
 * Holds the points and width of a line, which Paint turns into quads whenever it is called; the
 * setters only store values.
 */
#pragma once

#include "engine/canvas/graphic.h"

namespace engine {

/// A smooth-edged line through points of the object's own space.
class Polyline final : public Graphic {
public:
    explicit Polyline(float width = 2, Color color = Color::White()) : _width(width) { SetColor(color); }

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    int PointCount() const { return static_cast<int>(_points.size()); }
    // The count must not be negative. Points that remain keep their index.
    void SetPointCount(int count) { _points.resize(count); }
    // The index must be below PointCount, or at() throws.
    void SetPoint(int index, Vec2 point) { _points.at(index) = point; }
    void SetWidth(float width) { _width = width; }

    void Paint(Brush& brush) const override;

private:
    std::vector<Vec2> _points;
    float _width;
};

} // namespace engine
