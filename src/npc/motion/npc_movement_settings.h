#pragma once

#include "engine/core/fields.h"
#include "npc/npc_navigation_target.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/npc/movement.json: how NPCs walk. Distances are compared squared, in square metres.
struct NPCMovementSettingsSO {
    /// Metres a second.
    float MoveSpeed = 1.2f;
    float MoveToCampSpeed = 1.35f;
    float AttackMoveSpeed = 2.4f;
    /// Degrees a second.
    float RotationSpeed = 360;
    /// Seconds between looks at the progress of a walk, and of a chase.
    float UpdateTargetCooldown = 0.2f;
    float UpdateAttackCooldown = 0.2f;
    float MovePrecision = 1;
    float DistanceToAttack = 2;
    /// The share of its speed that a hit NPC keeps, and for how many seconds.
    float UnderAttackSpeedCoef = 0.2f;
    float MoveAwayDuration = 0.5f;
    ENGINE_FIELDS(MoveSpeed, MoveToCampSpeed, AttackMoveSpeed, RotationSpeed, UpdateTargetCooldown,
                  UpdateAttackCooldown, MovePrecision, DistanceToAttack, UnderAttackSpeedCoef, MoveAwayDuration)

    static const NPCMovementSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    float GetMoveSpeed(NPCNavigationTarget target) const;
};

} // namespace sequora
