#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Safe spots for a player who is stuck, and a trigger under the level that notices a player falling out of it.
class StuckedTeleport final : public engine::Behaviour {
public:
    /// The player has fallen through the ground. The pause menu's stuck button is how the player gets out.
    static inline engine::Event<> OnPlayerFallsThroughGround;

    /// `object` already holds the trigger.
    static StuckedTeleport& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> points,
                                  std::vector<engine::Handle<engine::Object>> transportPoints);

    /// The nearest of the points, the first of equals; null if there are none.
    engine::Object* GetClosestPoint(engine::Vec3 position) const;
    engine::Object* GetClosestTransportPoint(engine::Vec3 position) const;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<engine::Handle<engine::Object>> _teleportPoints;
    std::vector<engine::Handle<engine::Object>> _transportTeleportPoints;
};

} // namespace sequora
