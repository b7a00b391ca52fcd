/*
 * Starts routines on a single lazily made object that is kept across scenes, so a routine does not
 * end with the scene that asked for it.
 */
#include "services/publisher/routine_runner.h"

namespace sequora::publisher {

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine) { return Runner().StartRoutine(std::move(routine)); }

void RoutineRunner::Stop(engine::RoutineHandle handle) {
    Runner();
    handle.Stop();
}

RoutineRunner& RoutineRunner::Runner() {
    if (!_runner) {
        engine::Object& object = engine::Object::Create("PublisherRoutines");
        object.KeepAcrossScenes();
        _runner = object.Add<RoutineRunner>();
    }
    return *_runner;
}

} // namespace sequora::publisher
