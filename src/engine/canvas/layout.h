#pragma once

#include "engine/canvas/box.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Rect;

enum class Flow { Row, Column, Grid };

struct LayoutOptions {
    Flow Kind = Flow::Column;
    float Gap = 0;
    Insets Padding;
    /// Where the children gather when there is room to spare.
    Vec2 Align = anchor::Center;
    /// Rows and columns: a child whose size across the flow is Auto takes the full breadth.
    bool Stretches = true;
    Vec2 Cell{100};  ///< Grids: the size of every child. An Auto width shares the row between the columns.
    int Columns = 0; ///< Grids: 0 means as many as fit.
};

/// Places its active children in a row, a column or a grid, from the upper left. Each gets the size that its Box
/// asks for. It works only when something has changed; while it is disabled the children stay where they are.
class Layout final : public Behaviour {
public:
    explicit Layout(const LayoutOptions& options = {}) : _options(options) {}

    const LayoutOptions& Options() const { return _options; }
    void SetOptions(const LayoutOptions& options);

private:
    friend class Rect;

    struct Slot {
        Rect* Child;
        Vec2 Size{0};
    };
    using Slots = std::vector<Slot>;

    void OnAttach() override;
    void OnEnable() override;

    float ContentWidth() const;
    float ContentHeight(float width) const;
    void Arrange();

    Slots Children() const;
    Slots Measure(float innerWidth) const;
    void ShareRoom(Slots& slots, int axis, float room) const;
    float Extent(const Slots& slots, int axis) const;
    int ColumnCount(float innerWidth) const;
    void ArrangeLine(Slots& slots, const Area& inner) const;
    void ArrangeGrid(const Slots& slots, const Area& inner) const;

    LayoutOptions _options;
    Rect* _rect = nullptr; ///< On the same object.
};

} // namespace engine
