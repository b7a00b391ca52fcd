#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Shortly after the game starts, asks the store to run its full-screen update, where the device has one. The
/// store decides whether there is anything to update.
class InAppUpdate final : public engine::Behaviour {
public:
    /// Seconds of game time.
    static constexpr float DelayBeforeCheckUpdate = 4;

    bool HasStartedUpdate() const { return _hasStartedUpdate; }

private:
    void Start() override;
    void CheckUpdate();

    bool _hasStartedUpdate = false;
};

} // namespace sequora
