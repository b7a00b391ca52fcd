#pragma once

#include "engine/core/fault.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps a listener on an event until it is destroyed. It may outlive the event.
/// Behaviours need none of their own: see Behaviour::Listen.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const void* event, std::shared_ptr<void> listener) : _event(event), _listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    bool IsTo(const void* event) const { return _event == event; }

private:
    const void* _event = nullptr;
    std::shared_ptr<void> _listener;
};

/// A synchronous event. Listeners run in subscription order and may raise events themselves. One added during
/// a raise is not called by it; one removed meanwhile is skipped. Scene objects are passed by reference.
template <class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// The listener takes either all of the event's arguments or none.
    template <class Call> Subscription Subscribe(Call call) {
        if constexpr (std::is_invocable_v<Call&, Args...>)
            return Add(std::move(call));
        else
            return Add([call = std::move(call)](Args...) mutable { call(); });
    }

    void Raise(Args... arguments) const {
        const std::shared_ptr<const Entries> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.Subscribed.expired()) continue;
            Guarded([&] { (*entry.Call)(arguments...); });
        }
    }

private:
    using Listener = std::function<void(Args...)>;
    /// The call is owned apart from the subscription so that a listener may unsubscribe while it runs.
    struct Entry {
        std::weak_ptr<void> Subscribed;
        std::shared_ptr<Listener> Call;
    };
    using Entries = std::vector<Entry>;

    Subscription Add(Listener listener) {
        auto entries = std::make_shared<Entries>();
        if (_entries)
            for (const Entry& entry : *_entries)
                if (!entry.Subscribed.expired()) entries->push_back(entry);
        std::shared_ptr<void> token = std::make_shared<char>();
        entries->push_back({token, std::make_shared<Listener>(std::move(listener))});
        _entries = std::move(entries);
        return {this, std::move(token)};
    }

    /// Replaced, never changed, so a raise walks its own copy without allocating.
    std::shared_ptr<const Entries> _entries;
};

} // namespace engine
