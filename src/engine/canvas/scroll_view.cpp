/*
 * Scrolls a child rectangle by turning drags into an offset along one axis, then letting it glide
 * and spring back from the ends. Drag events move the content at once and add up their steps; the
 * next Update turns that sum into a velocity, which drives the glide once no finger is left.
 * MoveContent does not clamp, so a drag may pass an end, while SetOffset and Reveal stay within 0
 * and MaxOffset.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/core/time.h"

#include <utility>

namespace engine {
namespace {

constexpr float TapSlack = 12;         ///< Units that a finger may wander and still tap what is in the list.
constexpr float OverscrollGive = 0.4f; ///< How much of a drag beyond an end the content follows.
// Slower glides stop here, and an overscroll returns at least this fast, since exponential decay
// alone would never quite arrive.
constexpr float RestSpeed = 5;         ///< Units a second.

// Rates of exponential decay, per second.
constexpr float GlideFriction = 3;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 20;

} // namespace

float ScrollView::Offset() const { return _content->AnchoredPosition()[_axis] * Direction(); }

void ScrollView::SetOffset(float offset) {
    Rect::LayOutNow();
    _velocity = 0;
    MoveContent(Clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::MaxOffset() const {
    return std::max(_content->Size()[_axis] - Rect::Of(Owner()).Size()[_axis], 0.0f);
}

// The shift is 0 while the item lies in view. With a vertical view of -100..100 and an item at
// -150..-110, the limits are 50 and 210, so the content moves up by 50.
void ScrollView::Reveal(const Rect& item) {
    Rect::LayOutNow();
    const Area view = Rect::Of(Owner()).LocalArea();
    const Area area = item.AreaIn(Owner());
    const float shift = Clamp(0.0f, view.Min[_axis] - area.Min[_axis], view.Max[_axis] - area.Max[_axis]);
    SetOffset(Offset() + shift * Direction());
}

void ScrollView::OnAttach() {
    Rect::Of(Owner()).SetClips(true);
    // The gaps between the items must catch a finger too.
    if (!Owner().Get<Image>()) Owner().Add<Image>("", Color::Clear());
    _content = Rect::Create(Owner(), "Content", box::Along(_axis == 0 ? anchor::Left : anchor::Top, Auto));
}

void ScrollView::Update() {
    const float delta = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragCount > 0) {
        // A finger held still feeds in zeros, so a pause before letting go takes the fling away.
        if (delta > 0) _velocity = Lerp(dragged / delta, _velocity, std::exp(-VelocitySmoothing * delta));
        return;
    }
    // Only the start may skip the rest: at any other offset the content may have shrunk, and must
    // be drawn back to its new end.
    if (_velocity == 0 && Offset() == 0) return;
    const float offset = Offset() + _velocity * delta;
    const float inside = Clamp(offset, 0.0f, MaxOffset());
    _velocity *= std::exp(-(offset == inside ? GlideFriction : SpringBack) * delta);
    if (std::abs(_velocity) < RestSpeed) _velocity = 0;
    MoveContent(MoveTowards(Lerp(inside, offset, std::exp(-SpringBack * delta)), inside, RestSpeed * delta));
}

float ScrollView::DragThreshold() const { return TapSlack; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    ++_dragCount;
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const Rect& view = Rect::Of(Owner());
    const Vec2 moved = view.ScreenToLocal(pointer.Position) - view.ScreenToLocal(pointer.Position - pointer.Delta);
    const float offset = Offset();
    // Judged before the step, so the step that crosses an end counts in full. Beyond it, 10 units
    // of finger move the content 4.
    const bool isBeyondEnd = offset < 0 || offset > MaxOffset();
    const float step = moved[_axis] * Direction() * (isBeyondEnd ? OverscrollGive : 1);
    _draggedThisFrame += step;
    MoveContent(offset + step);
}

void ScrollView::OnEndDrag(const PointerEvent&) { --_dragCount; }

/// Scrolling on moves the content up, or to the left.
float ScrollView::Direction() const { return _axis == 0 ? -1 : 1; }

void ScrollView::MoveContent(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[_axis] = offset * Direction();
    _content->SetAnchoredPosition(position);
}

} // namespace engine
