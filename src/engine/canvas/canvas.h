#pragma once

#include "engine/canvas/box.h"
#include "engine/scene/behaviour.h"

namespace engine {

enum class CanvasSpace {
    /// Over the picture. It covers the screen's safe area and sets its own object's position and scale, so
    /// animate a child. Inside another canvas it is an ordinary rectangle with a sort order of its own.
    Screen,
    /// In the scene, hidden by what stands before it and read from its -Z side. It takes no touches.
    World,
};

/// The root of a tree of rectangles. Disabling it hides the tree and stops its touches, while the behaviours in
/// the tree run on.
class Canvas final : public Behaviour {
public:
    /// A screen canvas is scaled so that at least this many units fit the safe area.
    static inline const Vec2 ReferenceSize{1280, 720};

    /// A screen canvas; a higher order lies on top.
    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}
    explicit Canvas(CanvasSpace space) : _space(space) {}

    CanvasSpace Space() const { return _space; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// While off, touches pass through to what lies below.
    bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

    /// Screen pixels per unit, the same for every screen canvas.
    static float ScaleFactor();

    /// World space: beyond this many metres from the camera it is not drawn.
    float DrawDistance() const { return _drawDistance; }
    void SetDrawDistance(float metres) { _drawDistance = metres; }

private:
    friend class Canvases;
    friend class Rect;

    void OnAttach() override;
    void OnEnable() override;
    bool IsScreenRoot() const;
    void FitScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    int _sortOrder = 0;
    bool _takesInput = true;
    float _drawDistance = 60;
    Area _fittedArea;
    std::uint32_t _fittedPose = 0;
};

} // namespace engine
