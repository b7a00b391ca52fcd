#pragma once

#include "engine/core/fields.h"
#include "engine/render/render_stats.h"

#include <map>
#include <string>
#include <vector>

namespace playtest {

/// What the `stats` command prints; the field names are its JSON keys.
struct Report {
    int frames = 0;
    float sim_ms_median = 0;
    float sim_ms_p99 = 0;
    /// The same on the thread's own clock, which stops while the system runs something else: on a machine with more
    /// work than cores, the gap between the two is the wait for a core.
    float sim_cpu_ms_median = 0;
    float sim_cpu_ms_p99 = 0;
    float draw_ms_median = 0;
    int draw_calls_max = 0;
    int triangles_max = 0;
    /// Those two frames' figures by what was drawn (engine::DrawnKind), for finding where they go.
    std::map<std::string, int> draw_calls_by;
    std::map<std::string, int> triangles_by;
    /// Of the frames that were drawn, simulation and drawing together.
    float fps_median = 0;
    int objects = 0;
    /// The process's high-water mark of resident memory.
    int peak_memory_mib = 0;
    ENGINE_FIELDS(frames, sim_ms_median, sim_ms_p99, sim_cpu_ms_median, sim_cpu_ms_p99, draw_ms_median, draw_calls_max,
                  triangles_max, draw_calls_by, triangles_by, fps_median, objects, peak_memory_mib)
};

/// Collects the cost of frames.
class Figures {
public:
    /// A frame's simulation by the clock on the wall and by the thread's own.
    void AddFrame(float milliseconds, float threadMilliseconds) {
        _simulation.push_back(milliseconds);
        _simulationOnThread.push_back(threadMilliseconds);
    }
    void AddDrawing(float milliseconds, const engine::RenderStats& stats);

    /// Sums up the frames since the last call.
    Report Take();

private:
    std::vector<float> _simulation;
    std::vector<float> _simulationOnThread;
    std::vector<float> _drawing;
    std::vector<float> _drawnFrames;
    /// The frames with the most calls and the most triangles.
    engine::RenderStats _mostCalls;
    engine::RenderStats _mostTriangles;
};

} // namespace playtest
