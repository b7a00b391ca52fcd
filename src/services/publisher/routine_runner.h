#pragma once

#include "engine/scene/behaviour.h"

namespace sequora::publisher {

/// Runs the services' routines on an object that outlives scenes, made on first use.
class RoutineRunner final : public engine::Behaviour {
public:
    static engine::RoutineHandle Run(engine::Routine routine);
    static void Stop(engine::RoutineHandle handle);

private:
    static RoutineRunner& Runner();

    static inline engine::Handle<RoutineRunner> _runner;
};

} // namespace sequora::publisher
