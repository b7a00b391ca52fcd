#pragma once

#include "support/world_test.h"

/// An object to animate, a behaviour on another to run the routines, and the log.
class TimedRoutineTest : public WorldTest {
protected:
    /// A routine's first step uses the time of the frame that it starts in, so there must have been one.
    TimedRoutineTest() { RunFrames(); }

    engine::RoutineHandle Start(engine::Routine routine) { return _runner.StartRoutine(std::move(routine)); }

    engine::Behaviour& _runner = Make<engine::Behaviour>();
    engine::Object& _target = engine::Object::Create("Target");
    std::vector<std::string> _log;
    engine::Subscription _logWatch =
        engine::log::OnLine.Subscribe([this](engine::log::Level, std::string_view line) { _log.emplace_back(line); });
};
