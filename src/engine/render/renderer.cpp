/*
 * Draws a frame to the window or into a picture. Draw and Capture both go through DrawWith, which
 * gathers batches, plans the frame, hands it to the caller's function and keeps what that cost.
 * Run calls Draw in the draw phase while that is switched on.
 */
#include "engine/render/renderer.h"

#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/display.h"
#include "engine/render/frame_planner.h"
#include "engine/render/gl/pipeline.h"
#include "engine/storage/settings.h"

#include <chrono>

namespace engine {
namespace {

const auto& QualityLevels() { return LoadSettings<QualitySettings>("render/quality").Levels; }

} // namespace

Renderer::Renderer() : Air(LoadSettings<Atmosphere>("render/atmosphere")), _planner(std::make_unique<FramePlanner>()) {}

// Defined here because deleting the planner needs the full FramePlanner, which the header only
// declares.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    Display& display = Display::Current();
    DrawWith([&](const Frame& frame) {
        const auto output = display.IsOffscreen() ? gl::Output::Memory : gl::Output::Window;
        const RenderStats stats = display.GetPipeline().Draw(frame, output);
        display.Present();
        return stats;
    });
}

Picture Renderer::Capture() {
    gl::Pipeline& pipeline = Display::Current().GetPipeline();
    DrawWith([&](const Frame& frame) { return pipeline.Draw(frame, gl::Output::Memory); });
    return pipeline.ReadPicture();
}

// Keeps `_quality` a valid index: with three levels, 7 becomes 2 and -1 becomes 0.
void Renderer::SetQuality(int level) { _quality = Clamp(level, 0, static_cast<int>(QualityLevels().size()) - 1); }

const QualityLevel& Renderer::CurrentQuality() const { return QualityLevels()[_quality]; }

void Renderer::Run(Phase phase) {
    if (phase == Phase::Draw && _drawsEveryFrame) Draw();
}

void Renderer::DrawWith(const std::function<RenderStats(const Frame&)>& finish) {
    const auto start = std::chrono::steady_clock::now();
    OnBeginFrame.Raise();
    // A Screen of 0 by 0 is drawn as 1 by 1, so that no frame has an empty side.
    const glm::ivec2 size{std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)};
    Frame frame{size, Time::Now(), Air, CurrentQuality(), Backdrop};
    OnCollectBatches.Raise(frame.Batches);
    _planner->Plan(frame);
    _stats = finish(frame);
    // Set before OnEndFrame, so its listeners read this frame's figures.
    _drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    OnEndFrame.Raise();
}

} // namespace engine
