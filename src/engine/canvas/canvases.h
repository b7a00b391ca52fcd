#pragma once

#include "engine/canvas/pointer_router.h"
#include "engine/render/batch.h"
#include "engine/scene/world.h"

namespace engine {

class Canvas;
class Rect;

/// Runs every canvas: routes the fingers, settles the layouts that have changed, and paints when a frame is drawn.
class Canvases final : public Module {
public:
    static Canvases& Current() { return World::Get<Canvases>(); }
    Canvases();

    void Add(Canvas& canvas) { _canvases.emplace_back(canvas); }
    void QueueLayout(Rect& root) { _unsettled.emplace_back(root); }
    void Settle();

    /// The running screen canvases, from the bottom up.
    std::vector<Canvas*> OnScreen() const;
    void Paint(BatchList& batches);

private:
    void Run(Phase phase) override;
    void PaintInWorld(const Canvas& canvas, BatchList& batches);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<Rect>> _unsettled;
    PointerRouter _router;
    Subscription _drawing;
};

} // namespace engine
