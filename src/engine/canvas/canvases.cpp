/*
 * Settles queued layouts and paints the running canvases into a frame's batches. World canvases
 * that are in view come first, each through a brush of its own placed at its object's matrix;
 * screen canvases follow in sort order through one shared brush. Paint settles before it draws,
 * which also drops the null handles that its loop would otherwise dereference.
 */
#include "engine/canvas/canvases.h"

#include "engine/canvas/brush.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

#include <utility>

namespace engine {
namespace {

void PaintTree(const Canvas& canvas, const Mat4& worldToBatch, Brush& brush) {
    CanvasWalk::Visit(canvas, CanvasWalk::Seen, [&](const Graphic& graphic, const CanvasWalk::State& state) {
        if (graphic.Alpha() <= 0) return;
        const Mat4 transform = worldToBatch * graphic.Owner().Matrix();
        std::optional<Area> clip;
        if (state.Clipper) {
            // Clipper and bounds are both brought into the batch's space, so they can be compared;
            // a graphic wholly outside its clipper emits nothing.
            clip = CanvasWalk::ClipArea(*state.Clipper, worldToBatch);
            if (clip->Intersection(graphic.GetRect().Bounds(transform)).IsEmpty()) return;
        }
        brush.Prepare(transform, state.Alpha, clip);
        graphic.Paint(brush);
    });
}

/// A sign is lettered on one side only, and seen only from near by.
bool IsInView(const Canvas& canvas) {
    const Object& object = canvas.Owner();
    // A matrix with a zero scale has no inverse, and PaintInWorld needs one.
    if (object.Scale().x * object.Scale().y * object.Scale().z == 0) return false;
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 fromCamera = object.Position() - camera->Owner().Position();
    // The whole diagonal, so it reaches the far corner wherever in the rectangle the position
    // lies: 200 by 100 at scale 0.01 is 2 by 1, a radius of about 2.24.
    const float radius = Length(Rect::Of(canvas.Owner()).Size() * Vec2(object.Scale()));
    const bool isBehindCamera = glm::dot(fromCamera, camera->Owner().Forward()) < -radius;
    return !isBehindCamera && Length(fromCamera) <= canvas.DrawDistance() && glm::dot(fromCamera, object.Forward()) > 0;
}

} // namespace

Canvases::Canvases() : _drawing(Renderer::OnCollectBatches.Subscribe([this](BatchList& batches) { Paint(batches); })) {}

void Canvases::Run(Phase phase) {
    if (phase == Phase::Pointers) _router.Route();
    if (phase == Phase::Presentation) Settle();
}

void Canvases::Settle() {
    std::erase(_canvases, nullptr);
    for (const Handle<Canvas>& canvas : _canvases)
        if (canvas->Space() == CanvasSpace::Screen && canvas->IsRunning()) canvas->FitScreen();
    // The queue is emptied before the loop, so a root queued while another settles waits for the
    // next call instead of growing the list being walked.
    for (const Handle<Rect>& root : std::exchange(_unsettled, {}))
        if (root && root->_awaitsLayout) root->Settle();
}

std::vector<Canvas*> Canvases::OnScreen() const {
    std::vector<Canvas*> shown;
    for (const Handle<Canvas>& canvas : _canvases)
        if (canvas && canvas->IsRunning() && canvas->Space() == CanvasSpace::Screen) shown.push_back(canvas.Get());
    // Stable, so canvases of equal order stay in the order in which they were added.
    std::ranges::stable_sort(shown, {}, &Canvas::SortOrder);
    return shown;
}

void Canvases::Paint(BatchList& batches) {
    Settle();
    // Must come before any painting, because it may clear the texels that cells point to.
    World::Get<GlyphAtlas>().BeginFrame();
    for (const Handle<Canvas>& canvas : _canvases)
        if (canvas->IsRunning() && canvas->Space() == CanvasSpace::World && IsInView(*canvas))
            PaintInWorld(*canvas, batches);
    Brush brush(batches, std::nullopt);
    for (const Canvas* canvas : OnScreen()) PaintTree(*canvas, Mat4(1), brush);
}

void Canvases::PaintInWorld(const Canvas& canvas, BatchList& batches) {
    const Object& object = canvas.Owner();
    Brush brush(batches, BatchPlacement{.Matrix = object.Matrix(), .OnLayer = object.GetLayer()});
    // The inverse leaves positions relative to the canvas, and the batch's own matrix puts them
    // back in the world.
    PaintTree(canvas, glm::inverse(object.Matrix()), brush);
}

} // namespace engine
