#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

class Rect;

enum class ScrollAxis { Horizontal, Vertical };

/// A window on a longer rectangle, which a finger drags and flings. It clips, and works on real time.
class ScrollView final : public Behaviour, public PointerHandler {
public:
    explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : _axis(static_cast<int>(axis)) {}

    /// The child that moves. Give it a Layout, and its length follows what is in it.
    Rect& Content() const { return *_content; }

    /// Units scrolled from the top or the left, from 0 to MaxOffset.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    /// Scrolls just far enough to show something inside the content.
    void Reveal(const Rect& item);

private:
    void OnAttach() override;
    void Update() override;
    bool TakesDrags() const override { return true; }
    float DragThreshold() const override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override;

    float Direction() const;
    void MoveContent(float offset);

    int _axis;
    Handle<Rect> _content;
    int _dragCount = 0;
    float _draggedThisFrame = 0;
    float _velocity = 0;
};

} // namespace engine
