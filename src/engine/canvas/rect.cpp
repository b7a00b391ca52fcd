/*
 * Keeps each rectangle's size and position in step with its box, its parent and its contents.
 * FollowAnchors applies a change at once and passes a new size down to the children. Auto sizes
 * and layouts wait: RequestLayout queues the topmost Rect affected, and Settle later works from
 * there down. A child of a layout takes its area from Place rather than from its anchors.
 */
#include "engine/canvas/rect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"

#include <utility>

namespace engine {
namespace {

template <class Visit> void ForEachChildRect(const Object& object, Visit visit) {
    for (int index = 0; index < object.ChildCount(); ++index)
        if (Rect* child = object.Child(index).Get<Rect>()) visit(*child);
}

template <class Transform> Area BoundsOfCorners(const Area& area, Transform transform) {
    const Vec2 first = transform(area.Min);
    Area bounds{first, first};
    // A transform may rotate the rectangle, so all four corners count; the lower left one is
    // already in the bounds.
    for (const Vec2& corner : {anchor::TopLeft, anchor::TopRight, anchor::BottomRight}) {
        const Vec2 point = transform(area.PointAt(corner));
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

} // namespace

Rect& Rect::Of(Object& object) {
    Rect* rect = object.Get<Rect>();
    return rect ? *rect : object.Add<Rect>();
}

Rect& Rect::Create(Object& parent, std::string name, const Box& box) {
    Rect& rect = parent.AddChild(std::move(name)).Add<Rect>();
    rect.SetBox(box);
    return rect;
}

void Rect::SetBox(const Box& box) {
    _box = box;
    // Set against the old anchor point; if OnBoxChanged then moves that point, it carries this
    // anchored position along.
    SetAnchoredPosition(box.Position);
    OnBoxChanged();
    // Needed when the new box floats: the child no longer counts as placed by the layout, so its
    // own request would not reach the parent that has to close the gap.
    if (_parent && _parent->_layout) _parent->RequestLayout();
}

void Rect::SetAnchors(Vec2 minimum, Vec2 maximum) {
    _box.AnchorMin = minimum;
    _box.AnchorMax = maximum;
    OnBoxChanged();
}

void Rect::SetPivot(Vec2 pivot) {
    _box.Pivot = pivot;
    OnBoxChanged();
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({_anchorPoint + position, Owner().LocalPosition().z});
}

void Rect::SetSizeDelta(Vec2 size) {
    if (size == _box.Size) return;
    _box.Size = size;
    OnBoxChanged();
}

// Takes off the part that the anchors supply: between anchors 0 and 1 in a parent 400 wide, a size
// of 300 is stored as -100.
void Rect::SetSize(Vec2 size) { SetSizeDelta(IsPlacedByLayout() ? size : size - (StretchedSize() - _box.Size)); }

Area Rect::AreaIn(const Object& space) const {
    return BoundsOfCorners(LocalArea(), [&](Vec2 point) {
        return Vec2(space.InverseTransformPoint(Owner().TransformPoint({point, 0})));
    });
}

Area Rect::Bounds(const Mat4& transform) const {
    return BoundsOfCorners(LocalArea(), [&](Vec2 point) { return Vec2(transform * Vec4(point, 0, 1)); });
}

Canvas* Rect::FindCanvas() const { return Owner().GetInParents<Canvas>(); }

void Rect::LayOutNow() { Canvases::Current().Settle(); }

void Rect::OnAttach() {
    _parent = Owner().Parent()->Get<Rect>();
    // Children may have had their Rects before this object got one.
    ForEachChildRect(Owner(), [this](Rect& child) { child._parent = this; });
    OnBoxChanged();
}

void Rect::OnEnable() {
    // Layout passes over inactive objects, so the parent may have changed size meanwhile.
    FollowAnchors();
    // FollowAnchors asks for layout only when the size changes, but a parent's layout must make
    // room for this child in any case.
    RequestLayout();
}

void Rect::OnDisable() {
    if (IsPlacedByLayout() && !World::Current().IsEnding()) _parent->RequestLayout();
}

void Rect::OnPlaceInTreeChanged() {
    // Goes to the old parent, which has a gap to close, and so must precede the change of _parent.
    if (IsPlacedByLayout()) _parent->RequestLayout();
    _parent = Owner().Parent()->Get<Rect>();
    // Re-parenting has chosen the pose; the anchored position is whatever that makes it.
    _anchorPoint = AnchorPoint();
    OnBoxChanged();
}

Area Rect::ParentArea() const { return _parent ? _parent->LocalArea() : Area{}; }

bool Rect::IsPlacedByLayout() const { return !_box.IsFloating && _parent && _parent->_layout; }

bool Rect::IsAuto(int axis) const {
    // Outside a layout, anchors that lie apart set the length themselves, so that axis is not
    // Auto.
    return _box.Size[axis] == Auto && (IsPlacedByLayout() || _box.AnchorMin[axis] == _box.AnchorMax[axis]);
}

float Rect::WantedWidth() const { return IsAuto(0) ? ContentWidth() : _box.Size.x; }

float Rect::WantedHeight(float width) const { return IsAuto(1) ? ContentHeight(width) : _box.Size.y; }

float Rect::ContentWidth() const {
    float width = _layout ? _layout->ContentWidth() : 0;
    for (const Graphic* graphic : _graphics) width = std::max(width, graphic->ContentWidth());
    return width;
}

float Rect::ContentHeight(float width) const {
    float height = _layout ? _layout->ContentHeight(width) : 0;
    for (const Graphic* graphic : _graphics) height = std::max(height, graphic->ContentHeight(width));
    return height;
}

// Anchors are followed at once, since that is cheap. Whatever has to be measured waits for Settle.

void Rect::OnBoxChanged() {
    FollowAnchors();
    // The children need this even at an unchanged size, since a new pivot shifts the local area
    // that their anchors refer to.
    ForEachChildRect(Owner(), [](Rect& child) { child.FollowAnchors(); });
    RequestLayout();
}

void Rect::FollowAnchors() {
    MoveAnchorPoint();
    if (IsPlacedByLayout()) return;
    const Vec2 stretched = StretchedSize();
    // An Auto axis keeps its last measured length until Settle.
    const Vec2 size(IsAuto(0) ? _size.x : stretched.x, IsAuto(1) ? _size.y : stretched.y);
    // Stops the walk down the tree where nothing has changed.
    if (size == _size) return;
    _size = size;
    ForEachChildRect(Owner(), [](Rect& child) { child.FollowAnchors(); });
    RequestLayout();
}

void Rect::RequestLayout() {
    Rect* root = this;
    while (root->IsPlacedByLayout()) root = root->_parent.Get();
    const bool needsMeasuring = root->_layout || root->IsAuto(0) || root->IsAuto(1);
    // The exchange sets the flag and tells whether it was set before, so a Rect is queued once
    // until Settle clears it. Inactive ones are passed over and ask again in OnEnable.
    if (needsMeasuring && root->Owner().IsActive() && !std::exchange(root->_awaitsLayout, true))
        Canvases::Current().QueueLayout(*root);
}

Vec2 Rect::AnchorPoint() const { return ParentArea().PointAt(glm::mix(_box.AnchorMin, _box.AnchorMax, _box.Pivot)); }

void Rect::MoveAnchorPoint() {
    const Vec2 point = AnchorPoint();
    if (point == _anchorPoint) return;
    // Must be read before _anchorPoint changes, as it is derived from it. If the point moves from
    // 100 to 150, an object at 110 goes to 160 and its anchored position stays 10.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = point;
    SetAnchoredPosition(position);
}

Vec2 Rect::StretchedSize() const { return ParentArea().Size() * (_box.AnchorMax - _box.AnchorMin) + _box.Size; }

void Rect::Place(const Area& area) {
    _size = area.Size();
    // Keeps AnchoredPosition correct for the new place; the box itself is left as it was.
    _anchorPoint = AnchorPoint();
    Owner().SetLocalPosition({area.PointAt(_box.Pivot), Owner().LocalPosition().z});
}

void Rect::Settle() {
    _awaitsLayout = false;
    if (!Owner().IsActive()) return;
    // A child of a layout skips this, because its parent's Arrange has already given it a size.
    if (!IsPlacedByLayout()) {
        MoveAnchorPoint();
        _size = StretchedSize();
        if (IsAuto(0)) _size.x = ContentWidth();
        // Uses the width found just before, on which the height of the contents may depend.
        if (IsAuto(1)) _size.y = ContentHeight(_size.x);
    }
    // Comes before the children settle, since it sets the sizes that they arrange their own
    // contents in.
    if (_layout && _layout->IsEnabled()) _layout->Arrange();
    ForEachChildRect(Owner(), [](Rect& child) { child.Settle(); });
}

} // namespace engine
