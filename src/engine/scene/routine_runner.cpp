/*
 * Owns the started routines and steps them in the routines phase. Start gives a routine its first
 * step at once; later steps come from Run, which drops the finished ones after its loop. Handles
 * hold weak references and do not keep a routine alive.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/fault.h"

namespace engine {

void detail::RunningRoutine::Stop() {
    IsStopped = true;
    // A coroutine must not be destroyed while it runs, so in that case Step empties Body
    // afterwards.
    if (!IsStepping) Body.reset();
}

RoutineHandle RoutineRunner::Start(Routine routine, const std::function<void(const RoutineHandle&)>& own) {
    const auto running = std::make_shared<detail::RunningRoutine>();
    running->Body = std::move(routine);
    _routines.push_back(running);
    const RoutineHandle handle(running);
    own(handle);
    Step(*running);
    return handle;
}

void RoutineRunner::Run(Phase phase) {
    if (phase != Phase::Routines) return;
    // The count is fixed first: routines started during the loop have already had this frame's
    // step.
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) Step(*_routines[index]);
    std::erase_if(_routines, [](const auto& routine) { return !routine->Body; });
}

void RoutineRunner::Step(detail::RunningRoutine& routine) {
    if (!routine.Body) return;
    struct Stepping {
        detail::RunningRoutine& Routine;
        // Steps nest when a routine starts another, so the outer one is put back at the end.
        const detail::RunningRoutine* Outer = std::exchange(_current, &Routine);
        ~Stepping() {
            _current = Outer;
            Routine.IsStepping = false;
        }
    } const stepping{routine};
    routine.IsStepping = true;
    bool goesOn = false;
    Guarded([&] { goesOn = routine.Body->Step(); });
    if (!goesOn || routine.IsStopped) routine.Body.reset();
}

} // namespace engine
