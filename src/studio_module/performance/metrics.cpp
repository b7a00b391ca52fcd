/*
 * Makes, drops and fills the recorders behind each group of performance series. SetEnabled(true)
 * replaces a group's recorders with empty ones, so repeating it discards the history;
 * SetEnabled(false) leaves them null. The sampling methods dereference the recorders unchecked, so
 * a caller asks IsValid first. Engine counters are read by their own recorders, while the update
 * time and frame rate are worked out here.
 */
#include "studio_module/performance/metrics.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <cmath>

using namespace engine;

namespace sequora::studio {
namespace {

template <class T> std::unique_ptr<T> MakeIf(bool enabled, auto&&... arguments) {
    return enabled ? std::make_unique<T>(arguments...) : nullptr;
}

// The name is also the key by which the recorder finds its engine counter: an unknown one still
// builds a recorder, but it samples only 0.
std::unique_ptr<CustomProfilerRecorder> Counter(bool enabled, ProfilerCategory category, const char* name) {
    return MakeIf<CustomProfilerRecorder>(enabled, category, std::string(name), Metrics::KEEP_DATA_SECONDS);
}

} // namespace

void CpuMetrics::SetEnabled(bool enabled) {
    Metrics::SetEnabled(enabled);
    CpuTime = MakeIf<CustomPerformanceRecorder<float>>(enabled, KEEP_DATA_SECONDS, std::string("CPU Time"));
}

void CpuMetrics::Sample() {
    // Goes through nanoseconds because the shared helper takes those: 0.004 s becomes 4,000,000
    // ns, then 4 ms.
    const double nanoseconds = World::Current().UpdateHookSeconds() * 1e9;
    CpuTime->SampleValue(static_cast<float>(NanosecondsToMilliseconds(nanoseconds)));
}

void GpuMetrics::SetEnabled(bool enabled) {
    Metrics::SetEnabled(enabled);
    GpuTime = MakeIf<CustomPerformanceRecorder<float>>(enabled, KEEP_DATA_SECONDS, std::string("GPU Time"));
}

void FpsMetrics::SetEnabled(bool enabled) {
    Metrics::SetEnabled(enabled);
    Fps = MakeIf<CustomPerformanceRecorder<int>>(enabled, KEEP_DATA_SECONDS, std::string("FPS"));
    MaxDeltaTimes =
        MakeIf<CustomPerformanceRecorder<float>>(enabled, KEEP_DATA_SECONDS, std::string("Max Delta Times"));
    averageFPS = enabled ? std::optional<AverageCounter>(AverageCounter{}) : std::nullopt;
    fpsStat = enabled ? std::optional<std::map<int, int>>(std::map<int, int>{}) : std::nullopt;
}

void FpsMetrics::SampleFps() { SampleFps(Time::Delta()); }

void FpsMetrics::SampleFps(float scaledDelta) {
    if (scaledDelta <= 0) return;
    // Truncated: a 0.016 s frame gives 62, and one longer than a second gives 0.
    const int fps = static_cast<int>(std::trunc(1 / scaledDelta));
    Fps->SampleValue(fps);
    averageFPS->Increase(static_cast<float>(fps));
    // Counts frames per whole rate since enabling, so it still covers samples that the bounded Fps
    // series has dropped.
    ++(*fpsStat)[fps];
}

int FpsMetrics::FpsMedianSamples() const {
    if (!Fps) return 0;
    std::vector<int> samples(Fps->begin(), Fps->end());
    return Extensions::GetMedian(samples);
}

// Walks the rates upwards until half the frames are covered. With {30: 2, 60: 3} the half is 2.5,
// so the 2 frames at 30 fall short and 60 is returned; with {30: 2, 60: 2} the lower rate, 30, is.
// Integer halving would turn 2.5 into 2 and pick 30 in the first case too.
int FpsMetrics::FpsMedianTotal() const {
    if (!fpsStat || fpsStat->empty()) return 0;
    long long total = 0;
    for (const auto& [fps, frames] : *fpsStat) total += frames;
    long long running = 0;
    for (const auto& [fps, frames] : *fpsStat) {
        running += frames;
        if (static_cast<float>(total) / 2 <= static_cast<float>(running)) return fps;
    }
    return 0;
}

void MemoryMetrics::SetEnabled(bool enabled) {
    Metrics::SetEnabled(enabled);
    GcReservedMemory = Counter(enabled, ProfilerCategory::Memory, "GC Reserved Memory");
    GcUsedMemory = Counter(enabled, ProfilerCategory::Memory, "GC Used Memory");
    TotalReservedMemory = Counter(enabled, ProfilerCategory::Memory, "Total Reserved Memory");
    TotalUsedMemory = Counter(enabled, ProfilerCategory::Memory, "Total Used Memory");
    TextureCount = Counter(enabled, ProfilerCategory::Memory, "Texture Count");
    TextureMemory = Counter(enabled, ProfilerCategory::Memory, "Texture Memory");
}

void MemoryMetrics::Sample() {
    for (auto* recorder :
         {&GcReservedMemory, &GcUsedMemory, &TotalReservedMemory, &TotalUsedMemory, &TextureCount, &TextureMemory})
        (*recorder)->SampleValue();
}

void RenderMetrics::SetEnabled(bool enabled) {
    Metrics::SetEnabled(enabled);
    SetPassCalls = Counter(enabled, ProfilerCategory::Render, "SetPass Calls Count");
    DrawCalls = Counter(enabled, ProfilerCategory::Render, "Draw Calls Count");
    Vertices = Counter(enabled, ProfilerCategory::Render, "Vertices Count");
    Batches = Counter(enabled, ProfilerCategory::Render, "Static Batches Count");
    ShadowCaster = Counter(enabled, ProfilerCategory::Render, "Shadow Casters Count");
}

void RenderMetrics::Sample() {
    for (auto* recorder : {&SetPassCalls, &DrawCalls, &Vertices, &Batches, &ShadowCaster}) (*recorder)->SampleValue();
}

} // namespace sequora::studio
