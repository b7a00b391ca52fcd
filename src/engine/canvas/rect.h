#pragma once

#include "engine/canvas/box.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"

namespace engine {

class Canvas;
class Graphic;
class Group;
class Layout;

/// Makes an object a rectangle of a canvas, held by anchors in its parent's rectangle. The object's own position is
/// that of the pivot, so poses and their tweens work as on any object; on a screen canvas its world position is in
/// screen pixels. Every other canvas behaviour adds a Rect by itself.
class Rect final : public Behaviour {
public:
    /// The object's Rect; if it has none, a new one that fills the parent.
    static Rect& Of(Object& object);
    /// A new last child of `parent`.
    static Rect& Create(Object& parent, std::string name, const Box& box = {});

    void SetBox(const Box& box);

    Vec2 AnchorMin() const { return _box.AnchorMin; }
    Vec2 AnchorMax() const { return _box.AnchorMax; }
    Vec2 Pivot() const { return _box.Pivot; }
    // These keep the anchored position and the size delta.
    void SetAnchors(Vec2 minimum, Vec2 maximum);
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the distance between the anchors: with both anchors in one point, the size asked for.
    Vec2 SizeDelta() const { return _box.Size; }
    void SetSizeDelta(Vec2 size);
    /// The size as last laid out.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    /// The rectangle in the object's own space.
    Area LocalArea() const { return {-_box.Pivot * _size, (1.0f - _box.Pivot) * _size}; }
    /// The rectangle's bounds in the space of another object.
    Area AreaIn(const Object& space) const;
    /// Its bounds after a transform of the object's own space.
    Area Bounds(const Mat4& transform) const;
    /// Its bounds in pixels from the lower left corner of the screen.
    Area ScreenArea() const { return Bounds(Owner().Matrix()); }
    Vec2 ScreenToLocal(Vec2 point) const { return Owner().InverseTransformPoint(Vec3(point, Owner().Position().z)); }

    /// Cuts off whatever its descendants draw outside it, and their touches too.
    void SetClips(bool clips) { _clips = clips; }
    /// The nearest canvas, on this object or above; null if there is none.
    Canvas* FindCanvas() const;

    /// Layouts and Auto sizes settle once a frame, before drawing. This settles them at once.
    static void LayOutNow();

private:
    friend class Canvas;
    friend class CanvasWalk;
    friend class Canvases;
    friend class Graphic;
    friend class Group;
    friend class Layout;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlaceInTreeChanged() override;

    Area ParentArea() const;
    bool IsPlacedByLayout() const;
    bool IsAuto(int axis) const;
    float WantedWidth() const;
    float WantedHeight(float width) const;
    float ContentWidth() const;
    float ContentHeight(float width) const;
    void OnBoxChanged();
    void RequestLayout();
    void FollowAnchors();
    Vec2 AnchorPoint() const;
    void MoveAnchorPoint();
    Vec2 StretchedSize() const;
    void Place(const Area& area);
    void Settle();

    Box _box;
    Vec2 _size{0};
    Vec2 _anchorPoint{0}; ///< Where an anchored position of zero lies in the parent's space.
    Handle<Rect> _parent;
    bool _clips = false;
    bool _awaitsLayout = false;

    // Companions on the same object, which live exactly as long as this does.
    Canvas* _canvas = nullptr;
    Group* _group = nullptr;
    Layout* _layout = nullptr;
    std::vector<Graphic*> _graphics;
};

namespace tween {
inline Tween AnchoredMove(Rect& rect, Vec2 position, float duration) {
    return Property(rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, position, duration);
}
inline Tween Resize(Rect& rect, Vec2 size, float duration) {
    return Property(rect, &Rect::SizeDelta, &Rect::SetSizeDelta, size, duration);
}
} // namespace tween

} // namespace engine
