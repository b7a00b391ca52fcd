/*
 * Carries a fight through its phases, each opened by an event or a trigger. The launch sounds the
 * alarm, brings the opponent and opens the gate; the start trigger begins the fight; the
 * opponent's defeat throws the chest; the opened chest enables the finish trigger, and crossing
 * that records the win and saves. The phase is held in _isBossFightActive and in which of the two
 * trigger colliders is enabled, so a change to one step must keep these in accord. The fight's
 * number, stored when the opponent is spawned, also picks the reward.
 */
#include "combat/fight/boss_fight_handler.h"

#include "combat/boss/boss.h"
#include "combat/fight/boss_fight_save_data.h"
#include "combat/fight/boss_fight_settings.h"
#include "combat/fight/boss_reward_chest.h"
#include "combat/horde/horde_spawner.h"
#include "combat/weapons/gun.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/movement.h"
#include "foundation/routines/rotation.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "monetization/ads_system.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"
#include "player/world/door.h"
#include "ui/pause/pause_ui.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

/// The view's turn towards the arena at the alarm.
constexpr float FocusDuration = 0.33f;
constexpr float InterstitialDelay = 0.2f;
/// Seconds that the alarm's lamp is lit, and then dark.
constexpr float AlarmFlash = 0.35f;
/// The chest's own turn while it flies: one somersault, forwards.
const Vec3 ChestSpinAxis{-1, 0, 0};

int Today() { return SaveSystem::Data().Day.Number; }
// Drops the fraction, so a difference of two readings can be almost a second off: from 10.9 to
// 12.1 counts as 2 seconds.
int WholeSeconds() { return static_cast<int>(Time::Now()); }

} // namespace

void BossFightHandler::OnEnable() {
    Listen(Boss::OnDeath, &BossFightHandler::OnBossDeath);
    Listen(HordeSpawner::OnDefeatHorde, &BossFightHandler::OnDefeatHorde);
    Listen(DayManager::OnNewDay, &BossFightHandler::OnNewDay);
    Listen(BossRewardChest::OnOpenBossRewardChest, &BossFightHandler::OnOpenChest);
    Listen(PauseUI::OnEnterPauseUI, &BossFightHandler::OnEnterPause);
    Listen(PauseUI::OnExitPauseUI, &BossFightHandler::OnExitPause);
    Listen(Gun::OnShoot, &BossFightHandler::CountShot);
}

// The flag is set at the alarm and cleared when the chest opens, so shots fired before the player
// enters the arena count too.
void BossFightHandler::CountShot() {
    if (_isBossFightActive) ++_shotsCounter;
}

FightOpponentTypes BossFightHandler::OpponentOf(int orderedNumber) const {
    return _settings->GetOpponent(orderedNumber);
}

// The win is recorded in FinishFight, so this stays true after the opponent has fallen, until the
// player has left the arena.
bool BossFightHandler::IsBossFightRightNow() const {
    const int today = Today();
    return _settings->IsBossFightRightNow(today) && !SaveSystem::Data().BossFight.IsBossAlreadyDefeated(today);
}

// The ordered number keeps growing with the days, while the clamped one wraps round the list of
// opponents: fight 7 with 3 opponents gives 1. The list must not be empty, or the remainder would
// divide by zero.
void BossFightHandler::StoreNumbers(int dayNumber) {
    _orderedBossNumber = _settings->GetBossOrderedNumber(dayNumber);
    const int count = static_cast<int>(_settings->Opponents.size());
    _clampedBossNumber = _orderedBossNumber % count;
}

bool BossFightHandler::IsHordeBossFight() {
    StoreNumbers(Today());
    log::Info("Order number: {0}", _orderedBossNumber);
    log::Info("Clamp number: {0}", _clampedBossNumber);
    return OpponentOf(_orderedBossNumber) == FightOpponentTypes::Horde;
}

void BossFightHandler::TryToStartBossFight() {
    // Between the chest and the way out the fight is won but not over; the bed must not begin it again.
    if (_isBossFightActive || _finishFightCollider->IsEnabled()) return;
    _isBossFightActive = true;
    StartAlarm();
    Spawn();
    _startFightCollider->SetEnabled(true);
    _arena.Gate->ChangePlayerAccess(true);
    // The gateway is held by both the gate and this barrier, so both must give way. FinishFight
    // closes them again.
    _blockArenaCollider->SetEnabled(false);
    if (const auto player = PlayerManager::Instance()) player->Controller().LookAt(*_arena.FocusPoint, FocusDuration);
    OnLaunchBossFightMode.Raise(*_arena.PointerPoint);
}

void BossFightHandler::Spawn() {
    StoreNumbers(Today());
    const SaveData& data = SaveSystem::Data();
    // Two fights in a row share a level: numbers 4 and 5 both give 2. Where bosses and hordes
    // alternate, each kind thus moves on by one name at a time.
    const int level = _orderedBossNumber / 2;
    if (OpponentOf(_orderedBossNumber) == FightOpponentTypes::Horde) {
        _arena.Spawner->Setup(level, _settings->GetHordeName(level), data.Weapons.MaxCoefficient());
        // Leaves _boss empty, which is how StartFight knows that it must start the horde.
        return;
    }
    Object& point = *_arena.BossSpawnPoint;
    Boss& boss = Instantiate(_arena.BossTemplate, {.Position = point.Position(), .Rotation = point.Rotation()});
    const std::string name = _settings->GetBossName(level);
    boss.Owner().SetName(name);
    boss.Initialize(_orderedBossNumber, name, data.Weapons.MaxCoefficient(), data.BossFight.LastBossHealth,
                    data.BossFight.LastBossArmor);
    _boss = boss;
}

// The touch does not say which trigger it came from, so the enabled collider tells the phase.
// StartFight disables its trigger and leaves the other off, so one touch cannot both start and
// finish a fight.
void BossFightHandler::OnArenaTrigger(Collider& other) {
    if (!PlayerManager::IsPlayer(other)) return;
    if (_startFightCollider->IsEnabled()) {
        log::Info("Игрок коснулся триггера начала боя");
        StartFight();
    }
    if (_finishFightCollider->IsEnabled()) {
        log::Info("Игрок коснулся триггера конца боя");
        FinishFight();
    }
}

void BossFightHandler::StartFight() {
    _arena.Gate->ChangePlayerAccess(false);
    // Keeps a second entry from starting the fight again, and ends the lamp's loop, which runs
    // only while this trigger is enabled.
    _startFightCollider->SetEnabled(false);
    if (_boss)
        _boss->StartFight();
    else
        _arena.Spawner->StartFight();
    StopAlarm();
    _startFightTime = WholeSeconds();
    OnStartBossFight.Raise();
}

void BossFightHandler::StartAlarm() {
    // The lamp flashes whether or not it can be heard.
    if (_arena.AlarmLamp) StartRoutine(FlashAlarmLamp());
    // Returns before the flag is set, so a pause does not touch an alarm that was not started.
    if (!Settings::IsSoundOn()) return;
    _isAlarmActive = true;
    AudioSource& alarm = *_arena.Alarm;
    // A fade-out begun by StopAlarm may still be running; left alone, it would pull the volume
    // down and stop the new alarm.
    tween::Kill(alarm);
    alarm.SetVolume(0);
    alarm.Play();
    tween::Volume(alarm, _settings->AlarmVolume, _settings->AlarmFadeDuration);
}

// Needs a lamp, which StartAlarm checks. The condition is read again only after each wait, so the
// flashing can outlast the start of the fight by up to one interval.
Routine BossFightHandler::FlashAlarmLamp() {
    while (_isBossFightActive && _startFightCollider->IsEnabled()) {
        _arena.AlarmLamp->SetActive(!_arena.AlarmLamp->IsActiveSelf());
        co_await Seconds(AlarmFlash);
    }
    // The last toggle may have left the lamp lit.
    _arena.AlarmLamp->SetActive(false);
}

// Whether or not sound is on now: the alarm may have been started before it was switched off.
void BossFightHandler::StopAlarm() {
    // From here on the pause handlers leave the alarm alone, even while it fades.
    _isAlarmActive = false;
    AudioSource& alarm = *_arena.Alarm;
    tween::Kill(alarm);
    if (!alarm.IsPlaying()) {
        alarm.Stop();
        return;
    }
    // The source is stopped only once the fade has ended, or the alarm would break off abruptly.
    tween::Volume(alarm, 0, _settings->AlarmFadeDuration).OnComplete(*this, [this] { _arena.Alarm->Stop(); });
}

void BossFightHandler::OnEnterPause() {
    if (_isAlarmActive) _arena.Alarm->Pause();
}

void BossFightHandler::OnExitPause() {
    // Sound may have been switched off during the pause; the alarm then stays paused.
    if (_isAlarmActive && Settings::IsSoundOn()) _arena.Alarm->Resume();
}

void BossFightHandler::OnBossDeath(Boss& boss) { SpawnChest(boss.Head().Position(), false); }

// A horde has no single body to drop the chest from, so the arena supplies the point.
void BossFightHandler::OnDefeatHorde() { SpawnChest(_arena.HordeChestPoint->Position(), true); }

// The chest flies to the player's x and height, and to a z ahead of the player, held between the
// arena's two limits. With an offset of 3 and limits 4 and 12, a player at z 10 gives 13, which
// becomes 12. The nearest point must not have the greater z, as std::clamp requires ordered
// bounds.
void BossFightHandler::SpawnChest(Vec3 position, bool isHordeChest) {
    BossRewardChest& chest = Instantiate(_chestTemplate, {.Position = position, .Rotation = FromEuler({0, 180, 0})});
    chest.Initialize(_settings->GetBossFightReward(_orderedBossNumber), _settings->RewardPerObject, isHordeChest);
    _chest = chest;
    // Without a player the chest's own starting point is used, so there is still a place to land.
    const Vec3 player = PlayerManager::Instance() ? PlayerManager::Instance()->Position() : position;
    const float z = std::clamp(player.z + _settings->ChestFlyOffsetFromPlayer, _arena.ChestNearest->Position().z,
                               _arena.ChestFarthest->Position().z);
    const Vec3 landing{player.x, player.y, z};
    StartRoutine(VLQLibrary::ParabolaMovementTransform(chest.Owner(), position, landing, _settings->ChestFlyHeight,
                                                       _settings->ChestFlyDuration));
    StartRoutine(VLQLibrary::RotateAroundAxisForAWhile(chest.Owner(), _settings->ChestFlyDuration, 1, ChestSpinAxis));
    OnSpawnBossRewardChest.Raise(chest.Owner());
}

void BossFightHandler::OnOpenChest() {
    _arena.Gate->ChangePlayerAccess(true);
    // With the active flag cleared below, this enabled trigger is what keeps TryToStartBossFight
    // from launching the fight again.
    _finishFightCollider->SetEnabled(true);
    _isBossFightActive = false;
    Invoke("FinishPointer", GlobalConstants::AnimationDuration05,
           [this] { OnFinishBossFight.Raise(*_arena.ExitPointerPoint); });
}

void BossFightHandler::FinishFight() {
    _arena.Gate->ChangePlayerAccess(false);
    _blockArenaCollider->SetEnabled(true);
    _finishFightCollider->SetEnabled(false);
    // Runs from entering the arena to leaving it, so the time spent on the chest is included.
    const int seconds = WholeSeconds() - _startFightTime;
    SaveData& data = SaveSystem::Data();
    // Must come before the save below; without the recorded day, a reloaded game would offer
    // today's fight again.
    data.BossFight.OnBossDefeated(Today(), seconds, _shotsCounter);
    if (data.Weapons.Weapons.size() == 1)
        OnExitBossFightAnalyticEvent.Raise(_orderedBossNumber, seconds, _shotsCounter);
    // Cleared only after the record and the event have both read it, so that the next fight counts
    // from zero.
    _shotsCounter = 0;
    OnExitBossFightMode.Raise();
    if (const auto save = SaveSystem::Instance()) save->Save(false, false);
    if (const auto ads = AdsSystem::Instance())
        ads->TryToShowInterstitial(InterstitialPlacementTypes::OnCompleteBossFight, InterstitialDelay);
}

void BossFightHandler::OnNewDay(int dayNumber) {
    log::Info("Наступает день #{0}", dayNumber);
    const int days = _settings->GetDaysToBossFight(dayNumber);
    StoreNumbers(dayNumber);
    log::Info("Ordered: {0}", _orderedBossNumber);
    log::Info("Clamped: {0}", _clampedBossNumber);
    log::Info("До босс файта осталось {0} дней", days);
    // The notice names the fight that it counts down to, not the one that today's number would pick.
    const bool isHorde = OpponentOf(_settings->GetBossOrderedNumber(dayNumber + days)) == FightOpponentTypes::Horde;
    if (days > 0)
        GlobalEventsManager::NewDayEvent(isHorde ? NewDayEventTypes::DayToHorde : NewDayEventTypes::DayToZombieBoss,
                                         days);
    else
        GlobalEventsManager::NewDayEvent(isHorde ? NewDayEventTypes::TodayHorde : NewDayEventTypes::TodayZombieBoss,
                                         days);
    // The boss stays in the arena until the next day. Clearing the handle matters as much as
    // destroying the object, since StartFight chooses between boss and horde by it.
    if (_boss) {
        _boss->Owner().Destroy();
        _boss = nullptr;
    }
}

} // namespace sequora
