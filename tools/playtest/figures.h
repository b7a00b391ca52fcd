#pragma once

#include "engine/core/fields.h"

#include <vector>

namespace playtest {

/// What the `stats` command prints; the field names are its JSON keys.
struct Report {
    int frames = 0;
    float sim_ms_median = 0;
    float sim_ms_p99 = 0;
    float draw_ms_median = 0;
    int draw_calls_max = 0;
    int triangles_max = 0;
    /// Of the frames that were drawn, simulation and drawing together.
    float fps_median = 0;
    int objects = 0;
    /// The process's high-water mark of resident memory.
    int peak_memory_mib = 0;
    ENGINE_FIELDS(frames, sim_ms_median, sim_ms_p99, draw_ms_median, draw_calls_max, triangles_max, fps_median, objects,
                  peak_memory_mib)
};

/// Collects the cost of frames.
class Figures {
public:
    void AddFrame(float milliseconds) { _simulation.push_back(milliseconds); }
    void AddDrawing(float milliseconds, int drawCalls, int triangles);

    /// Sums up the frames since the last call.
    Report Take();

private:
    std::vector<float> _simulation;
    std::vector<float> _drawing;
    std::vector<float> _drawnFrames;
    int _drawCalls = 0;
    int _triangles = 0;
};

} // namespace playtest
