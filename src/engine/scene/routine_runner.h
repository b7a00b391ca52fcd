#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/world.h"

#include <optional>

namespace engine {

struct detail::RunningRoutine {
    std::optional<Routine> Body;
    bool IsStopped = false;
    bool IsStepping = false;

    void Stop();
};

/// Steps every started routine once a frame, oldest first. Behaviours are the way in.
class RoutineRunner final : public Module {
public:
    /// Runs the routine's first step. `own` is told the handle before that, so the step may stop it.
    RoutineHandle Start(Routine routine, const std::function<void(const RoutineHandle&)>& own);
    static bool WasCurrentStopped() { return _current && _current->IsStopped; }

private:
    void Run(Phase phase) override;
    static void Step(detail::RunningRoutine& routine);

    static inline const detail::RunningRoutine* _current = nullptr;
    std::vector<std::shared_ptr<detail::RunningRoutine>> _routines;
};

} // namespace engine
