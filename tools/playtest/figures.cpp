#include "playtest/figures.h"

#include "engine/scene/world.h"

#include <sys/resource.h>

#include <algorithm>

namespace playtest {
namespace {

float Percentile(std::vector<float>& samples, float share) {
    if (samples.empty()) return 0;
    const auto chosen = samples.begin() + static_cast<std::ptrdiff_t>(share * (samples.size() - 1));
    std::ranges::nth_element(samples, chosen);
    return *chosen;
}

int PeakMemoryInMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

} // namespace

void Figures::AddDrawing(float milliseconds, int drawCalls, int triangles) {
    _drawing.push_back(milliseconds);
    _drawnFrames.push_back(milliseconds + (_simulation.empty() ? 0 : _simulation.back()));
    _drawCalls = std::max(_drawCalls, drawCalls);
    _triangles = std::max(_triangles, triangles);
}

Report Figures::Take() {
    const float frameMilliseconds = Percentile(_drawnFrames, 0.5f);
    const Report report{.frames = static_cast<int>(_simulation.size()),
                        .sim_ms_median = Percentile(_simulation, 0.5f),
                        .sim_ms_p99 = Percentile(_simulation, 0.99f),
                        .draw_ms_median = Percentile(_drawing, 0.5f),
                        .draw_calls_max = _drawCalls,
                        .triangles_max = _triangles,
                        .fps_median = frameMilliseconds > 0 ? 1000 / frameMilliseconds : 0,
                        .objects = engine::World::Current().ObjectCount(),
                        .peak_memory_mib = PeakMemoryInMebibytes()};
    *this = {};
    return report;
}

} // namespace playtest
