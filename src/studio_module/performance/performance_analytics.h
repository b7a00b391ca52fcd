#pragma once

#include "studio_module/performance/frame_profiler.h"
#include "studio_module/performance/metrics.h"
#include "studio_module/self_instancing.h"

namespace sequora::studio {

/// Samples the running game every frame: memory and drawing counters, the time of the behaviour updates, the frame
/// rate with its mean and medians, and the longest frame of each second. Each series keeps its last 60 samples.
class PerformanceAnalytics final : public SelfInstancingSingleton<PerformanceAnalytics> {
public:
    STUDIO_REFLECTED(PerformanceAnalytics)

    /// After every frame's sampling.
    static inline engine::Event<> OnUpdateFinished;

    void Initialize() override;

    const RenderMetrics& GetRenderMetrics() const { return *renderMetrics; }
    const MemoryMetrics& GetMemoryMetrics() const { return *memoryMetrics; }
    const GpuMetrics& GPUMetrics() const { return *gpuMetrics; }
    const FpsMetrics& FPSMetrics() const { return *fpsMetrics; }
    const CpuMetrics& CPUMetrics() const { return *cpuMetrics; }
    RenderMetrics& GetRenderMetrics() { return *renderMetrics; }
    MemoryMetrics& GetMemoryMetrics() { return *memoryMetrics; }
    FpsMetrics& FPSMetrics() { return *fpsMetrics; }

    /// The profiler on this object: the pipeline's one where the renderer draws, the plain one otherwise.
    IFrameDataProvider& GetFrameDataProvider();
    /// Shows or hides the instance's object; a hidden one samples nothing.
    static void SetActive(bool isActive);
    /// Every series and the frame-rate figures, a line each. A disabled group's series are left out.
    std::string CollectAllAvailableData() const;

private:
    void Update() override;
    engine::Routine SampleMaxDeltaTimesRoutine();

    std::unique_ptr<RenderMetrics> renderMetrics;
    std::unique_ptr<MemoryMetrics> memoryMetrics;
    std::unique_ptr<GpuMetrics> gpuMetrics;
    std::unique_ptr<FpsMetrics> fpsMetrics;
    std::unique_ptr<CpuMetrics> cpuMetrics;
    IFrameDataProvider* frameDataProvider = nullptr;
};

} // namespace sequora::studio
