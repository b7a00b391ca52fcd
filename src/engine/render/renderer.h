#pragma once

#include "engine/core/event.h"
#include "engine/render/batch.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/scene/world.h"

namespace engine {

class FramePlanner;
struct Frame;

/// Draws the world through its cameras, and the screen's batches over it. Drawing changes nothing in the game, and
/// nothing touches the graphics card until a frame is drawn. Without a Display, drawing opens an offscreen one.
class Renderer final : public Module {
public:
    /// Raised only for a frame that is drawn: listeners add their batches to the list.
    static inline Event<BatchList&> OnCollectBatches;
    /// Around each drawn frame, for profilers.
    static inline Event<> OnBeginFrame;
    static inline Event<> OnEndFrame;

    Renderer();
    ~Renderer() override;

    /// Off at first. While on, every frame ends by drawing and presenting.
    void SetDrawsEveryFrame(bool draws) { _drawsEveryFrame = draws; }
    /// Draws at the Screen's size and presents. Offscreen, it returns when the frame is finished.
    void Draw();
    /// Draws at the Screen's size into a picture.
    Picture Capture();

    /// Of the last drawn frame.
    const RenderStats& Stats() const { return _stats; }
    /// Wall-clock seconds of the last drawn frame.
    double DrawSeconds() const { return _drawSeconds; }

    /// 0..2, an index into QualitySettings::Levels.
    int Quality() const { return _quality; }
    void SetQuality(int level);
    const QualityLevel& CurrentQuality() const;

    /// Starts as settings/render/atmosphere.json.
    Atmosphere Air;
    /// If set, this flat colour stands in for the sky; a clear one gives captures a transparent background.
    std::optional<Color> Backdrop;

private:
    void Run(Phase phase) override;
    /// `finish` draws the planned frame and returns what that took.
    void DrawWith(const std::function<RenderStats(const Frame&)>& finish);

    std::unique_ptr<FramePlanner> _planner;
    bool _drawsEveryFrame = false;
    int _quality = 0;
    RenderStats _stats;
    double _drawSeconds = 0;
};

} // namespace engine
