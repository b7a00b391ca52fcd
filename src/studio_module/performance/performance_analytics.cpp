/*
 * Owns the metric groups and drives them. Initialize builds them, Update samples the valid ones
 * each frame and then raises OnUpdateFinished, and a separate routine feeds the longest-frame
 * series, which no group samples by itself. CollectAllAvailableData turns the result into text; it
 * dereferences every group, so it needs an instance that got past the registration check in
 * Initialize.
 */
#include "studio_module/performance/performance_analytics.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace sequora::studio {

void PerformanceAnalytics::Initialize() {
    SelfInstancingSingleton::Initialize();
    // An unregistered instance keeps null groups, which is why Update tests each pointer.
    if (!IsRegistered()) return;
    renderMetrics = std::make_unique<RenderMetrics>();
    memoryMetrics = std::make_unique<MemoryMetrics>();
    gpuMetrics = std::make_unique<GpuMetrics>();
    fpsMetrics = std::make_unique<FpsMetrics>();
    cpuMetrics = std::make_unique<CpuMetrics>();
    // The routine uses fpsMetrics without a null check, so the groups are made first.
    StartRoutine(SampleMaxDeltaTimesRoutine());
    GetFrameDataProvider();
}

IFrameDataProvider& PerformanceAnalytics::GetFrameDataProvider() {
    if (!frameDataProvider) {
        // Decided once and cached: a renderer that appears later does not change the profiler.
        if (World::Find<Renderer>())
            frameDataProvider = &Owner().Add<RPFrameProfiler>();
        else
            frameDataProvider = &Owner().Add<FrameProfiler>();
    }
    return *frameDataProvider;
}

void PerformanceAnalytics::SetActive(bool isActive) {
    if (PerformanceAnalytics* instance = Instance()) instance->Owner().SetActive(isActive);
}

void PerformanceAnalytics::Update() {
    for (Metrics* group : std::initializer_list<Metrics*>{memoryMetrics.get(), renderMetrics.get(), gpuMetrics.get(),
                                                          cpuMetrics.get(), fpsMetrics.get()})
        if (group && group->IsValid()) group->Sample();
    OnUpdateFinished.Raise();
}

// The window is counted in game time and restarts at a full second with no carry-over. Frames of
// 0.4, 0.5 and 0.2 s bring the timer to 0.6, 0.1 and -0.1, so 0.5 is sampled. While the group is
// disabled the windows go on, but their maximum is discarded.
Routine PerformanceAnalytics::SampleMaxDeltaTimesRoutine() {
    float maximum = 0;
    float timer = 1;
    while (true) {
        co_await NextFrame();
        const float delta = Time::Delta();
        maximum = std::max(maximum, delta);
        timer -= delta;
        if (timer > 0) continue;
        if (fpsMetrics->IsValid()) fpsMetrics->MaxDeltaTimes->SampleValue(maximum);
        maximum = 0;
        timer = 1;
    }
}

std::string PerformanceAnalytics::CollectAllAvailableData() const {
    std::string text;
    const auto line = [&](const Metrics& group, const auto& recorder) {
        if (group.IsEnabled() && recorder) text += recorder->ToString() + "\n";
    };
    const MemoryMetrics& memory = *memoryMetrics;
    for (const auto* recorder : {&memory.TextureCount, &memory.TextureMemory, &memory.GcReservedMemory,
                                 &memory.GcUsedMemory, &memory.TotalReservedMemory, &memory.TotalUsedMemory})
        line(memory, *recorder);
    const RenderMetrics& render = *renderMetrics;
    for (const auto* recorder :
         {&render.Batches, &render.Vertices, &render.DrawCalls, &render.ShadowCaster, &render.SetPassCalls})
        line(render, *recorder);
    line(*gpuMetrics, gpuMetrics->GpuTime);
    line(*cpuMetrics, cpuMetrics->CpuTime);
    line(*fpsMetrics, fpsMetrics->Fps);
    line(*fpsMetrics, fpsMetrics->MaxDeltaTimes);
    // These three lines are written even for a disabled group, with 0 as the figure.
    text += "AverageFPS: " + ToText(fpsMetrics->AverageFPS()) + "\n";
    text += "FpsMedianSamples: " + std::to_string(fpsMetrics->FpsMedianSamples()) + "\n";
    text += "FpsMedianTotal: " + std::to_string(fpsMetrics->FpsMedianTotal()) + "\n";
    return text;
}

} // namespace sequora::studio
