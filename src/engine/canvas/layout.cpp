/*
 * Measures the children of a row, column or grid and gives each its area. Rect asks for
 * ContentWidth and ContentHeight while it settles an Auto size, and calls Arrange once its own
 * size is known. All three start from Children and measure afresh, since no sizes are kept between
 * calls. Results reach a child through Rect::Place, and changes go back through RequestLayout on
 * the Rect of the same object.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/rect.h"

namespace engine {
namespace {

/// The length to which the longest of `lengths` must be cut for all of them to fit in `room`.
float CommonLimit(std::vector<float> lengths, float room) {
    // With lengths 10, 50 and 60 in a room of 90, the 10 is below its share of 30 and stays whole.
    // That leaves 80 for two, and 50 exceeds the share of 40, so the limit is 40. Sorting lets
    // short lengths hand their unused share to the longer ones.
    std::ranges::sort(lengths);
    for (std::size_t index = 0; index < lengths.size(); ++index) {
        const float share = room / static_cast<float>(lengths.size() - index);
        // The room is negative if the fixed children already take more than there is, hence the
        // floor of zero.
        if (lengths[index] > share) return std::max(share, 0.0f);
        room -= lengths[index];
    }
    // Everything fits, or the list is empty, so the limit must cut nothing.
    return std::numeric_limits<float>::max();
}

// Gaps lie only between pieces. ShareRoom and Extent pass a length of 0 to get the gaps alone: 3
// pieces with a gap of 10 give 20.
float Span(int count, float each, float gap) { return count > 0 ? count * each + (count - 1) * gap : 0; }

// Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows. The number of columns must be at
// least 1.
int RowCount(std::size_t cells, int columns) { return (static_cast<int>(cells) + columns - 1) / columns; }

} // namespace

void Layout::SetOptions(const LayoutOptions& options) {
    _options = options;
    _rect->RequestLayout();
}

void Layout::OnAttach() {
    _rect = &Rect::Of(Owner());
    // From here on the Rect treats its children as placed by a layout, even while this behaviour
    // is disabled.
    _rect->_layout = this;
}

void Layout::OnEnable() { _rect->RequestLayout(); }

float Layout::ContentWidth() const {
    Slots slots = Children();
    const float padding = _options.Padding.Total().x;
    if (_options.Kind == Flow::Grid) {
        // Without a set number of columns, the grid asks for the width that puts all its children
        // in one row.
        const int columns = _options.Columns > 0 ? _options.Columns : static_cast<int>(slots.size());
        return Span(columns, _options.Cell.x, _options.Gap) + padding;
    }
    for (Slot& slot : slots) slot.Size.x = slot.Child->WantedWidth();
    return Extent(slots, 0) + padding;
}

float Layout::ContentHeight(float width) const {
    const Vec2 padding = _options.Padding.Total();
    if (_options.Kind != Flow::Grid) return Extent(Measure(width - padding.x), 1) + padding.y;
    // The width decides how many columns fit, and so how many rows the children need.
    return Span(RowCount(Children().size(), ColumnCount(width - padding.x)), _options.Cell.y, _options.Gap) + padding.y;
}

void Layout::Arrange() {
    const Area inner = _options.Padding.Inside(_rect->LocalArea());
    if (_options.Kind == Flow::Grid) return ArrangeGrid(Children(), inner);
    Slots slots = Measure(inner.Size().x);
    ArrangeLine(slots, inner);
}

Layout::Slots Layout::Children() const {
    Slots slots;
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        const Object& child = Owner().Child(index);
        Rect* rect = child.IsActiveSelf() ? child.Get<Rect>() : nullptr;
        if (rect && !rect->_box.IsFloating) slots.push_back({rect});
    }
    return slots;
}

/// Widths come first, since the height of a text depends on its width.
Layout::Slots Layout::Measure(float innerWidth) const {
    Slots slots = Children();
    const bool isRow = _options.Kind == Flow::Row;
    for (auto& [child, size] : slots) {
        if (isRow || !child->IsAuto(0))
            size.x = child->WantedWidth();
        else
            size.x = _options.Stretches ? innerWidth : std::min(child->WantedWidth(), innerWidth);
    }
    // Must come before the heights, because a text that is cut to a narrower width may need more
    // lines.
    if (isRow) ShareRoom(slots, 0, innerWidth);
    for (auto& [child, size] : slots) size.y = child->WantedHeight(size.x);
    return slots;
}

/// Fixed children keep their length, Auto ones give way if they must, and growing ones share what is left.
void Layout::ShareRoom(Slots& slots, int axis, float room) const {
    // In a room of 300 with gaps of 10, take a fixed child of 100, an Auto one of 80 and a growing
    // one. The gaps leave 280, the fixed child 180 and the Auto one 100, which the growing child
    // gets.
    room -= Span(static_cast<int>(slots.size()), 0, _options.Gap);
    float shares = 0;
    std::vector<float> yielding;
    for (const auto& [child, size] : slots) {
        if (child->_box.Grow > 0)
            shares += child->_box.Grow;
        else if (child->IsAuto(axis))
            yielding.push_back(size[axis]);
        else
            room -= size[axis];
    }
    const float limit = CommonLimit(yielding, room);
    for (const float length : yielding) room -= std::min(length, limit);
    for (auto& [child, size] : slots) {
        if (child->_box.Grow > 0)
            size[axis] = std::max(room, 0.0f) * child->_box.Grow / shares;
        else if (child->IsAuto(axis))
            size[axis] = std::min(size[axis], limit);
    }
}

// Along the flow lengths and gaps add up; across it the largest child counts.
float Layout::Extent(const Slots& slots, int axis) const {
    const bool isAlongFlow = axis == (_options.Kind == Flow::Row ? 0 : 1);
    float extent = isAlongFlow ? Span(static_cast<int>(slots.size()), 0, _options.Gap) : 0;
    for (const Slot& slot : slots) extent = isAlongFlow ? extent + slot.Size[axis] : std::max(extent, slot.Size[axis]);
    return extent;
}

int Layout::ColumnCount(float innerWidth) const {
    // Keeps a rounding error from costing a column that fits exactly: a width of 320 with cells of
    // 100 and gaps of 10 gives 330.01 / 110, so 3.
    constexpr float Slack = 0.01f;
    if (_options.Columns > 0) return _options.Columns;
    if (_options.Cell.x == Auto) return 1;
    return std::max(1, static_cast<int>((innerWidth + _options.Gap + Slack) / (_options.Cell.x + _options.Gap)));
}

void Layout::ArrangeLine(Slots& slots, const Area& inner) const {
    const bool isRow = _options.Kind == Flow::Row;
    const int along = isRow ? 0 : 1;
    const Vec2 room = inner.Size();
    // Widths in a row were shared out by Measure, but a column's heights can only be shared now
    // that its own height is known.
    if (!isRow) ShareRoom(slots, 1, room.y);
    const float extent = Extent(slots, along);
    const float start = inner.Min[along] + (room[along] - extent) * _options.Align[along];
    float used = 0;
    for (auto& [child, size] : slots) {
        if (isRow && child->IsAuto(1)) size.y = _options.Stretches ? room.y : std::min(size.y, room.y);
        Vec2 corner = inner.Min + (room - size) * _options.Align;
        // The y axis points up, so a column is filled from its top end downwards. With an extent
        // of 100, a gap of 10 and heights of 30 and 60, the corners lie 70 and 0 above the start.
        corner[along] = isRow ? start + used : start + extent - used - size.y;
        child->Place({corner, corner + size});
        used += size[along] + _options.Gap;
    }
}

void Layout::ArrangeGrid(const Slots& slots, const Area& inner) const {
    const float gap = _options.Gap;
    const int columns = ColumnCount(inner.Size().x);
    Vec2 cell = _options.Cell;
    // An inner width of 320 with 3 columns and gaps of 10 gives cells of (320 - 20) / 3 = 100.
    if (cell.x == Auto) cell.x = (inner.Size().x - Span(columns, 0, gap)) / columns;
    const int count = static_cast<int>(slots.size());
    // Cells of a set width are aligned as a block only as wide as the columns in use, so two
    // children in a wide grid can still be centered.
    const int usedColumns = _options.Cell.x == Auto ? columns : std::min(columns, count);
    const Vec2 block(Span(usedColumns, cell.x, gap), Span(RowCount(count, columns), cell.y, gap));
    // The lower left corner of the upper left cell, hence the lift by all the rows but one.
    const Vec2 first = inner.Min + (inner.Size() - block) * _options.Align + Vec2(0, block.y - cell.y);
    for (int index = 0; index < count; ++index) {
        const Vec2 corner = first + Vec2(index % columns, -(index / columns)) * (cell + gap);
        slots[index].Child->Place({corner, corner + cell});
    }
}

} // namespace engine
