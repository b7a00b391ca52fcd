#include "studio_module/performance/frame_profiler.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace sequora::studio {
namespace detail {

void FrameProfilerCore::Update() {
    EndFrame();
    if (!frameBuffer.IsEmpty()) frameBuffer[frameBuffer.Count() - 1].FrameTime = Time::RealDelta();
    lastFrameTime = Time::RealDelta();
    const int newest = std::min(frameBuffer.Count(), FRAME_CAP);
    double sum = 0;
    for (int index = frameBuffer.Count() - newest; index < frameBuffer.Count(); ++index)
        sum += frameBuffer[index].FrameTime;
    // Before the first frame is recorded there is nothing to average.
    averageFrameTime = newest > 0 ? static_cast<float>(sum / newest) : 0;
    stopwatch.Start();
}

void FrameProfilerCore::LateUpdate() { updateDuration = stopwatch.Elapsed(); }

void FrameProfilerCore::EndFrame() {
    if (stopwatch.IsRunning()) {
        PushFrame(stopwatch.Elapsed(), updateDuration, renderDuration);
        stopwatch.Restart();
    }
    renderDuration = 0;
    updateDuration = 0;
}

void FrameProfilerCore::PushFrame(double totalTime, double updateTime, double renderTime) {
    frameBuffer.PushBack({0, totalTime - updateTime - renderTime, renderTime, updateTime});
}

} // namespace detail

void FrameProfiler::Awake() {
    // Ends with the profiler, so that no notification reaches one that is gone.
    ListenForLife(Renderer::OnBeginFrame, &FrameProfiler::OnCameraPreRender);
    ListenForLife(Renderer::OnEndFrame, &FrameProfiler::OnCameraPostRender);
}

void FrameProfiler::Update() {
    camerasThisFrame = 0;
    FrameProfilerCore::Update();
}

void FrameProfiler::OnCameraPreRender() {
    if (camerasThisFrame == 0) renderStartTime = stopwatch.Elapsed();
    ++camerasThisFrame;
}

void FrameProfiler::OnCameraPostRender() { renderDuration = stopwatch.Elapsed() - renderStartTime; }

void RPFrameProfiler::Awake() {
    ListenForLife(Renderer::OnBeginFrame, &RPFrameProfiler::RenderPipelineOnBeginFrameRendering);
    // Drawing is the last thing a frame does, so its end is the end of the frame.
    ListenForLife(Renderer::OnEndFrame, &RPFrameProfiler::OnEndOfFrame);
}

void RPFrameProfiler::RenderPipelineOnBeginFrameRendering() { renderStartTime = stopwatch.Elapsed(); }

void RPFrameProfiler::OnEndOfFrame() { renderDuration = stopwatch.Elapsed() - renderStartTime; }

} // namespace sequora::studio
