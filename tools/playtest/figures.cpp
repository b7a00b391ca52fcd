/*
 * Collects what each frame costs and boils it down to one report of medians, 99th percentiles and
 * peaks. A drawing is paired with the latest simulation sample, so a frame's simulation has to be
 * added before its drawing. Taking the report empties the collection, so the next one starts
 * afresh, except for peak memory, which covers the process's whole life.
 */
#include "playtest/figures.h"

#include "engine/core/enum.h"
#include "engine/scene/world.h"

#include <sys/resource.h>

#include <algorithm>

namespace playtest {
namespace {

// Reorders the samples in place, so their order in time is lost. The index is rounded down: of 10
// samples, a share of 0.99 gives 8.91 and so index 8, the second largest.
float Percentile(std::vector<float>& samples, float share) {
    if (samples.empty()) return 0;
    const auto chosen = samples.begin() + static_cast<std::ptrdiff_t>(share * (samples.size() - 1));
    std::ranges::nth_element(samples, chosen);
    return *chosen;
}

int PeakMemoryInMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kibibytes.
    return static_cast<int>(usage.ru_maxrss / 1024);
}

/// Each kind that was drawn, with `figure` of its share.
std::map<std::string, int> ByKind(const engine::RenderStats& stats, int engine::DrawnShare::*figure) {
    std::map<std::string, int> kinds;
    for (int kind = 0; kind < engine::DrawnKindCount; ++kind)
        if (const int value = stats.ByKind[kind].*figure; value > 0)
            kinds.emplace(engine::EnumName(static_cast<engine::DrawnKind>(kind)), value);
    return kinds;
}

} // namespace

void Figures::AddDrawing(float milliseconds, const engine::RenderStats& stats) {
    _drawing.push_back(milliseconds);
    // A simulation of 4 ms and a drawing of 6 ms make a frame of 10 ms, which Take turns into 100
    // frames a second.
    _drawnFrames.push_back(milliseconds + (_simulation.empty() ? 0 : _simulation.back()));
    // The whole statistics are kept, not just the count, so that the breakdown by kind belongs to
    // the same frame as the maximum.
    if (stats.DrawCalls > _mostCalls.DrawCalls) _mostCalls = stats;
    if (stats.Triangles > _mostTriangles.Triangles) _mostTriangles = stats;
}

Report Figures::Take() {
    const float frameMilliseconds = Percentile(_drawnFrames, 0.5f);
    const Report report{.frames = static_cast<int>(_simulation.size()),
                        .sim_ms_median = Percentile(_simulation, 0.5f),
                        .sim_ms_p99 = Percentile(_simulation, 0.99f),
                        .sim_cpu_ms_median = Percentile(_simulationOnThread, 0.5f),
                        .sim_cpu_ms_p99 = Percentile(_simulationOnThread, 0.99f),
                        .draw_ms_median = Percentile(_drawing, 0.5f),
                        .draw_calls_max = _mostCalls.DrawCalls,
                        .triangles_max = _mostTriangles.Triangles,
                        .draw_calls_by = ByKind(_mostCalls, &engine::DrawnShare::DrawCalls),
                        .triangles_by = ByKind(_mostTriangles, &engine::DrawnShare::Triangles),
                        .fps_median = frameMilliseconds > 0 ? 1000 / frameMilliseconds : 0,
                        .objects = engine::World::Current().ObjectCount(),
                        .peak_memory_mib = PeakMemoryInMebibytes()};
    *this = {};
    return report;
}

} // namespace playtest
