#pragma once

#include "engine/scene/behaviour.h"
#include "studio_module/circular_buffer.h"

#include <chrono>

namespace sequora::studio {

/// One finished frame, in seconds: the real frame time, and its parts in update, drawing and the rest.
struct ProfilerFrame {
    double FrameTime = 0;
    double OtherTime = 0;
    double RenderTime = 0;
    double UpdateTime = 0;
};

/// Where the frame-time profilers keep what they measure.
class IFrameDataProvider {
public:
    virtual ~IFrameDataProvider() = default;
    /// Over the newest 20 frames, in seconds; 0 before the first.
    virtual float AverageFrameTime() const = 0;
    virtual float LastFrameTime() const = 0;
    virtual const CircularBuffer<ProfilerFrame>& FrameBuffer() const = 0;
};

namespace detail {

/// A stopwatch in seconds.
class Stopwatch {
public:
    bool IsRunning() const { return _isRunning; }
    void Start() {
        if (!std::exchange(_isRunning, true)) _start = std::chrono::steady_clock::now();
    }
    void Restart() {
        _isRunning = true;
        _start = std::chrono::steady_clock::now();
    }
    double Elapsed() const {
        return _isRunning ? std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count() : 0;
    }

private:
    std::chrono::steady_clock::time_point _start;
    bool _isRunning = false;
};

/// What both profilers share: a frame measured from one frame update to the next, its update part up to the late
/// update, and the drawing part between two moments that each profiler takes from its own notifications.
class FrameProfilerCore : public engine::Behaviour, public IFrameDataProvider {
public:
    static constexpr int FRAME_BUFFER_SIZE = 400;
    static constexpr int FRAME_CAP = 20;

    float AverageFrameTime() const override { return averageFrameTime; }
    float LastFrameTime() const override { return lastFrameTime; }
    const CircularBuffer<ProfilerFrame>& FrameBuffer() const override { return frameBuffer; }

protected:
    void Update() override;
    void LateUpdate() override;
    void EndFrame();
    void PushFrame(double totalTime, double updateTime, double renderTime);

    Stopwatch stopwatch;
    double updateDuration = 0;
    double renderStartTime = 0;
    double renderDuration = 0;
    CircularBuffer<ProfilerFrame> frameBuffer{FRAME_BUFFER_SIZE};
    float averageFrameTime = 0;
    float lastFrameTime = 0;
};

} // namespace detail

/// Times drawing from the first camera's start to the last camera's end in each frame. The renderer draws all of
/// its cameras in one pass, so those are the pass's start and end.
class FrameProfiler final : public detail::FrameProfilerCore {
public:
    /// For a renderer that tells each camera apart.
    void OnCameraPreRender();
    void OnCameraPostRender();

private:
    void Awake() override;
    void Update() override;

    int camerasThisFrame = 0;
};

/// Times drawing from the render pipeline's start of a frame to the end of that frame.
class RPFrameProfiler final : public detail::FrameProfilerCore {
public:
    void RenderPipelineOnBeginFrameRendering();

private:
    void Awake() override;
    void OnEndOfFrame();
};

} // namespace sequora::studio
