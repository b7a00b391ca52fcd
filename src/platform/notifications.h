#pragma once

#include "engine/scene/world.h"

#include <string>

namespace platform {

struct LocalNotification {
    std::string Title;
    std::string Text;
    /// From now.
    double DelaySeconds = 0;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Handed back to the game if the player opens it.
    std::string Data;
};

/// Reminders that the device shows at a time of the game's choosing, even while the game is closed.
class Notifications : public engine::Module {
public:
    static Notifications& Current() { return engine::World::Get<Notifications>(); }

    virtual void Initialize() = 0;
    virtual void CancelAll() = 0;
    /// The game was opened from one of its reminders.
    virtual bool WasOpenedFromNotification() const = 0;
    virtual void Send(const LocalNotification& notification) = 0;
};

} // namespace platform
