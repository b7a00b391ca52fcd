/*
 * Creates the rectangles that hold other widgets: plain boxes, groups, rows, columns, plates,
 * grids and scroll lists. AddBox is the common base; AddStack puts a layout on it, and Plated
 * gives the stack a background and an outline. A scroll list also gets a ScrollMark, which
 * compares the view's offset and range with the last ones it drew on every late update, and moves
 * its image by anchors.
 */
#include "ui/kit/containers.h"

#include "engine/canvas/layout.h"
#include "ui/kit/indicators.h"

namespace sequora::kit {

using namespace engine;

namespace {

constexpr float MarkThickness = 5;
/// Beside a scroll list's items, for its position mark.
constexpr float MarkLane = 14;

/// Shows which part of a scroll list is in view, and hides while all of it is.
class ScrollMark final : public Behaviour {
public:
    // The axis number doubles as the index into a Vec2, so the horizontal axis has to be 0 and the
    // vertical one 1.
    ScrollMark(ScrollView& view, ScrollAxis axis) : _view(view), _axis(static_cast<int>(axis)) {}

private:
    // The image must already be on the object when this behaviour is added.
    void OnAttach() override { _image = Owner().Get<Image>(); }

    void LateUpdate() override {
        const Vec2 state(_view->Offset(), _view->MaxOffset());
        // Stores the new state and compares it with the old one, so a list at rest costs no anchor
        // changes. The stored state starts as zeros, so a list that fits from the start returns
        // here and its mark stays as AddScrollList left it, disabled.
        if (state == std::exchange(_shownState, state)) return;
        _image->SetEnabled(_view->MaxOffset() > 0);
        if (!_image->IsEnabled()) return;
        const float length = _view->Content().Size()[_axis];
        // With a content length of 1000, an offset of 200 and a largest offset of 600, before is
        // 0.2 and after is 0.4. A horizontal mark then spans 0.2 to 0.6. A vertical one spans 0.4
        // to 0.8, because anchors count from the bottom while the offset counts from the top.
        // Clamping keeps the mark within the view if the offset leaves its range.
        const float before = Clamp01(_view->Offset() / length);
        const float after = Clamp01((_view->MaxOffset() - _view->Offset()) / length);
        if (_axis == 0)
            _image->GetRect().SetAnchors({before, 0}, {1 - after, 0});
        else
            _image->GetRect().SetAnchors({1, after}, {1, 1 - before});
    }

    Handle<ScrollView> _view;
    Handle<Image> _image;
    int _axis;
    Vec2 _shownState{0};
};

// The name and padding passed in are defaults for the kind of stack. Padding set in the spec
// replaces the default even when it is zero, since an unset optional is what selects the default.
Object& AddStack(Object& parent, const char* name, bool isRow, Insets padding, const StackSpec& spec) {
    Object& stack = AddBox(parent, spec.Name.empty() ? name : spec.Name, spec.Box);
    stack.Add<Layout>(LayoutOptions{isRow ? Flow::Row : Flow::Column, spec.Gap, spec.Padding.value_or(padding),
                                    spec.Align, spec.Stretches});
    return stack;
}

// The plate is an image on the stack's own object, so blocksInput decides for the stack's whole
// rectangle. The outline is a child and lets touches through either way.
Object& Plated(Object& stack, Color color, bool blocksInput) {
    stack.Add<Image>("kit/plate", color).SetBlocksInput(blocksInput);
    AddImage(stack, "Edge", "kit/outline", theme::Edge, box::Fill());
    return stack;
}

} // namespace

Object& AddBox(Object& parent, std::string name, const Box& box) {
    return Rect::Create(parent, std::move(name), box).Owner();
}

Group& AddGroup(Object& parent, std::string name, const Box& box) {
    return AddBox(parent, std::move(name), box).Add<Group>();
}

Object& AddRow(Object& parent, const StackSpec& spec) { return AddStack(parent, "Row", true, {}, spec); }

Object& AddColumn(Object& parent, const StackSpec& spec) { return AddStack(parent, "Column", false, {}, spec); }

Object& AddPanel(Object& parent, const StackSpec& spec) {
    return Plated(AddStack(parent, "Panel", spec.IsRow, theme::Padding, spec), spec.Color.value_or(theme::Panel), true);
}

Object& AddChip(Object& parent, const StackSpec& spec) {
    // A chip is a row whatever the spec's IsRow says.
    return Plated(AddStack(parent, "Chip", true, {16, 8}, spec), spec.Color.value_or(theme::Panel), false);
}

Object& AddCard(Object& parent, const StackSpec& spec) {
    return Plated(AddStack(parent, "Card", spec.IsRow, 14, spec), spec.Color.value_or(theme::Card), true);
}

void AddSpacer(Object& parent) { AddBox(parent, "Spacer", box::Grow()); }

void AddDivider(Object& parent) { AddImage(parent, "Divider", "", theme::Edge, box::Sized(Auto, 2)); }

Object& AddGrid(Object& parent, const GridSpec& spec) {
    Object& grid = AddBox(parent, spec.Name.empty() ? "Grid" : spec.Name, spec.Box);
    grid.Add<Layout>(LayoutOptions{
        .Kind = Flow::Grid, .Gap = spec.Gap, .Align = spec.Align, .Cell = spec.Cell, .Columns = spec.Columns});
    return grid;
}

Object& AddScrollList(Object& parent, std::string name, const ScrollListSpec& spec) {
    const bool isRow = spec.Axis == ScrollAxis::Horizontal;
    ScrollView& view = AddBox(parent, std::move(name), spec.Box).Add<ScrollView>(spec.Axis);
    // The lane is padding inside the content, on the side where the mark runs, so items end 14
    // units short of the edge and the mark does not cover them.
    const Insets lane = isRow ? Insets(0, 0, 0, MarkLane) : Insets(0, 0, MarkLane, 0);
    Object& content = view.Content().Owner();
    content.Add<Layout>(LayoutOptions{isRow ? Flow::Row : Flow::Column, spec.Gap, lane});

    // The mark belongs to the view and not to the content, otherwise it would scroll away with the
    // items.
    Image& mark = AddImage(view.Owner(), "Mark", "kit/pill", theme::Muted.WithAlpha(0.6f),
                           box::Along(isRow ? anchor::Bottom : anchor::Right, MarkThickness));
    // Has to start hidden, because ScrollMark does nothing until the offset or the range differs
    // from zero.
    mark.SetEnabled(false);
    mark.Owner().Add<ScrollMark>(view, spec.Axis);
    return content;
}

} // namespace sequora::kit
