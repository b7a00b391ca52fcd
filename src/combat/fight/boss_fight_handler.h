#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Schedules the fight days and runs a fight, against a boss or a horde, from the alarm to the way out.
class BossFightHandler final : public engine::Behaviour {
public:
    /// The alarm sounds; with the point that leads to the arena.
    static inline engine::Event<engine::Object&> OnLaunchBossFightMode;
    /// The player has entered the arena.
    static inline engine::Event<> OnStartBossFight;
    /// With the chest.
    static inline engine::Event<engine::Object&> OnSpawnBossRewardChest;
    /// The chest has opened; with the point that leads out.
    static inline engine::Event<engine::Object&> OnFinishBossFight;
    /// The player has left the arena.
    static inline engine::Event<> OnExitBossFightMode;
    /// With the fight's number, its seconds and the shots fired; only while the player owns a single weapon.
    static inline engine::Event<int, int, int> OnExitBossFightAnalyticEvent;

    /// From the alarm until the chest has opened.
    bool IsBossFightActive() const { return _isBossFightActive; }

private:
    bool _isBossFightActive = false;
};

} // namespace sequora
