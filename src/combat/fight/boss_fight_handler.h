#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
class Collider;
} // namespace engine

namespace sequora {

class Boss;
class BossRewardChest;
class Door;
class HordeSpawner;
struct BossFightSettingsSO;
enum class FightOpponentTypes;

/// What the fight is staged with: the arena's gate and triggers, its points, and who comes.
struct BossFightArena {
    engine::Handle<HordeSpawner> Spawner;
    engine::Handle<Door> Gate;
    /// Where the pointer leads when the alarm sounds, and when the chest has opened.
    engine::Handle<engine::Object> PointerPoint;
    engine::Handle<engine::Object> ExitPointerPoint;
    /// What the player's view turns to at the alarm.
    engine::Handle<engine::Object> FocusPoint;
    engine::Handle<engine::Object> HordeChestPoint;
    engine::Handle<engine::Object> BossSpawnPoint;
    /// The chest lands no nearer than the first and no farther than the second, along the arena.
    engine::Handle<engine::Object> ChestNearest;
    engine::Handle<engine::Object> ChestFarthest;
    engine::Handle<engine::AudioSource> Alarm;
    /// The alarm's lamp, which flashes while it sounds.
    engine::Handle<engine::Object> AlarmLamp;
    engine::Template<Boss> BossTemplate;
};

/// Schedules the fight days and runs a fight, against a boss or a horde, from the alarm to the way out. On a fight
/// day the bed launches it; the day can end once the fight is won, the chest opened and the arena left.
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

    /// `object` stands in the arena's gateway, unturned, with the arena towards +Z.
    static BossFightHandler& Build(engine::Object& object, BossFightArena arena);

    /// From the alarm until the chest has opened.
    bool IsBossFightActive() const { return _isBossFightActive; }
    /// Today is a fight day, and its fight is not won yet.
    bool IsBossFightRightNow() const;
    /// Whether today's opponent is a horde; it also settles the fight's numbers.
    bool IsHordeBossFight();
    /// The bed's answer on a fight day: the alarm, the opponent, the gate opened. Nothing while a fight is under
    /// way, or while the way out is open.
    void TryToStartBossFight();
    /// A ray shot was fired: each pellet of a shotgun, and no arrow.
    void CountShot();

    bool IsAlarmActive() const { return _isAlarmActive; }
    int OrderedBossNumber() const { return _orderedBossNumber; }
    int ShotsCounter() const { return _shotsCounter; }
    engine::Handle<Boss> SpawnedBoss() const { return _boss; }
    engine::Handle<BossRewardChest> Chest() const { return _chest; }
    engine::Handle<HordeSpawner> Horde() const { return _arena.Spawner; }
    engine::Collider& StartTrigger() const { return *_startFightCollider; }
    engine::Collider& FinishTrigger() const { return *_finishFightCollider; }
    engine::Collider& ArenaBlock() const { return *_blockArenaCollider; }

private:
    friend class ArenaTrigger;

    void OnEnable() override;
    /// The player has walked into one of the arena's triggers.
    void OnArenaTrigger(engine::Collider& other);
    FightOpponentTypes OpponentOf(int orderedNumber) const;
    void StoreNumbers(int dayNumber);
    void Spawn();
    void StartFight();
    void FinishFight();
    void SpawnChest(engine::Vec3 position, bool isHordeChest);
    void OnBossDeath(Boss& boss);
    void OnDefeatHorde();
    void OnOpenChest();
    void OnNewDay(int dayNumber);
    void StartAlarm();
    engine::Routine FlashAlarmLamp();
    void StopAlarm();
    void OnEnterPause();
    void OnExitPause();

    const BossFightSettingsSO* _settings = nullptr;
    BossFightArena _arena;
    engine::Template<BossRewardChest> _chestTemplate;
    engine::Handle<engine::Collider> _startFightCollider;
    engine::Handle<engine::Collider> _finishFightCollider;
    engine::Handle<engine::Collider> _blockArenaCollider;

    engine::Handle<Boss> _boss;
    engine::Handle<BossRewardChest> _chest;
    int _startFightTime = 0;
    int _shotsCounter = 0;
    int _orderedBossNumber = 0;
    int _clampedBossNumber = 0;
    bool _isBossFightActive = false;
    bool _isAlarmActive = false;
};

} // namespace sequora
