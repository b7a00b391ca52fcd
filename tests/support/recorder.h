#pragma once

#include "engine/core/event.h"

#include <tuple>
#include <vector>

/// Keeps the arguments of every raise of an event for as long as it lives.
template <class... Args> class Recorder {
public:
    explicit Recorder(engine::Event<Args...>& event)
        : _subscription(event.Subscribe([this](Args... arguments) { Calls.emplace_back(arguments...); })) {}
    Recorder(const Recorder&) = delete;

    int Count() const { return static_cast<int>(Calls.size()); }

    std::vector<std::tuple<std::decay_t<Args>...>> Calls;

private:
    engine::Subscription _subscription;
};
