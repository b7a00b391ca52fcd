#pragma once

#include "studio_module/performance/performance_recorders.h"

#include <map>
#include <memory>
#include <optional>

namespace sequora::studio {

/// A group of series that is sampled every frame while it is enabled. Enabling makes its recorders anew;
/// disabling drops them, and a disabled group is never sampled nor read.
class Metrics {
public:
    static constexpr int KEEP_DATA_SECONDS = 60;

    /// A running mean.
    struct AverageCounter {
        float Average = 0;
        std::int64_t count = 0;

        void Increase(float value) {
            ++count;
            Average += (value - Average) / static_cast<float>(count);
        }
        operator float() const { return Average; }
    };

    virtual ~Metrics() = default;

    bool IsEnabled() const { return isEnabled; }
    virtual bool IsValid() const { return isEnabled; }
    virtual void SetEnabled(bool enabled) { isEnabled = enabled; }
    virtual void Sample() {}

    static double NanosecondsToMilliseconds(double value) { return value / 1'000'000; }

private:
    bool isEnabled = false;
};

class CpuMetrics final : public Metrics {
public:
    CpuMetrics() { CpuMetrics::SetEnabled(true); }
    bool IsValid() const override { return Metrics::IsValid() && CpuTime; }
    void SetEnabled(bool enabled) override;
    /// The last frame's behaviour updates, in milliseconds.
    void Sample() override;

    std::unique_ptr<CustomPerformanceRecorder<float>> CpuTime;
};

/// The engine keeps no GPU timings, so the group is never valid.
class GpuMetrics final : public Metrics {
public:
    GpuMetrics() { GpuMetrics::SetEnabled(true); }
    static constexpr bool SupportsGpuRecorders = false;
    bool IsValid() const override { return Metrics::IsValid() && SupportsGpuRecorders && GpuTime; }
    void SetEnabled(bool enabled) override;
    void Sample() override {}

    std::unique_ptr<CustomPerformanceRecorder<float>> GpuTime;
};

class FpsMetrics final : public Metrics {
public:
    FpsMetrics() { FpsMetrics::SetEnabled(true); }
    void SetEnabled(bool enabled) override;
    void Sample() override { SampleFps(); }
    /// No sample while game time stands still: a frame of no time has no rate.
    void SampleFps();
    void SampleFps(float scaledDelta);

    float AverageFPS() const { return averageFPS ? averageFPS->Average : 0; }
    int FpsMedianSamples() const;
    int FpsMedianTotal() const;

    std::unique_ptr<CustomPerformanceRecorder<int>> Fps;
    std::unique_ptr<CustomPerformanceRecorder<float>> MaxDeltaTimes;
    std::optional<AverageCounter> averageFPS;
    std::optional<std::map<int, int>> fpsStat;
};

class MemoryMetrics final : public Metrics {
public:
    MemoryMetrics() { MemoryMetrics::SetEnabled(true); }
    void SetEnabled(bool enabled) override;
    void Sample() override;

    std::unique_ptr<CustomProfilerRecorder> GcReservedMemory, GcUsedMemory, TotalReservedMemory, TotalUsedMemory,
        TextureCount, TextureMemory;
};

class RenderMetrics final : public Metrics {
public:
    RenderMetrics() { RenderMetrics::SetEnabled(true); }
    void SetEnabled(bool enabled) override;
    void Sample() override;

    std::unique_ptr<CustomProfilerRecorder> SetPassCalls, DrawCalls, Vertices, Batches, ShadowCaster;
};

} // namespace sequora::studio
