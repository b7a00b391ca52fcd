#include "studio_module/performance/performance_recorders.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "platform/device_facts.h"
#include "studio_module/custom_debug.h"

#include <map>
#include <optional>

using namespace engine;

namespace sequora::studio {
namespace {

/// How often the process's memory is read, in seconds of real time. A reading walks the allocator's whole heap and
/// reads a file of the system: every frame, that was a fifth of the simulation's time in a horde fight.
constexpr double ReadingInterval = 0.5;

struct MemoryReading final : Module {
    std::optional<double> ReadAt;
    platform::ProcessMemory Memory;
};

/// The counters' last values: the platform takes them by itself now and then, however many recorders ask.
const platform::ProcessMemory& Memory() {
    MemoryReading& reading = World::Get<MemoryReading>();
    if (!reading.ReadAt || Time::PreciseRealNow() - *reading.ReadAt >= ReadingInterval) {
        reading.ReadAt = Time::PreciseRealNow();
        reading.Memory = platform::ReadProcessMemory();
    }
    return reading.Memory;
}

const RenderStats& LastFrame() {
    static const RenderStats none;
    const Renderer* renderer = World::Find<Renderer>();
    return renderer ? renderer->Stats() : none;
}

std::function<std::int64_t()> FindCounter(ProfilerCategory category, const std::string& name) {
    using Counters = std::map<std::string, std::function<std::int64_t()>>;
    static const Counters memory{
        {"GC Reserved Memory", [] { return Memory().HeapReserved; }},
        {"GC Used Memory", [] { return Memory().HeapUsed; }},
        {"Total Reserved Memory", [] { return Memory().TotalReserved; }},
        {"Total Used Memory", [] { return Memory().TotalUsed; }},
        {"Texture Count", [] { return std::int64_t{LastFrame().Textures}; }},
        {"Texture Memory", [] { return LastFrame().TextureBytes; }},
    };
    static const Counters render{
        {"SetPass Calls Count", [] { return std::int64_t{LastFrame().MaterialChanges}; }},
        {"Draw Calls Count", [] { return std::int64_t{LastFrame().DrawCalls}; }},
        {"Vertices Count", [] { return std::int64_t{LastFrame().Vertices}; }},
        {"Static Batches Count", [] { return std::int64_t{LastFrame().StaticBatches}; }},
        {"Shadow Casters Count", [] { return std::int64_t{LastFrame().ShadowCasters}; }},
    };
    const Counters& counters = category == ProfilerCategory::Memory ? memory : render;
    const auto found = counters.find(name);
    if (found != counters.end()) return found->second;
    return [] { return std::int64_t{0}; };
}

} // namespace

CustomProfilerRecorder::CustomProfilerRecorder(ProfilerCategory category, std::string counterName, int capacity)
    : CustomPerformanceRecorder(capacity, counterName), recorder(FindCounter(category, counterName)) {}

std::int64_t CustomProfilerRecorder::CurrentValue() const { return recorder(); }

void CustomProfilerRecorder::SampleValue(std::int64_t value) {
    if (value != 0)
        CustomDebug::LogWarning("You don't need to pass the value to SampleValue() of CustomProfilerRecorder.");
    CustomPerformanceRecorder::SampleValue(CurrentValue());
}

} // namespace sequora::studio
