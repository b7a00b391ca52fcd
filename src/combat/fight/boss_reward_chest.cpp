/*
 * Runs the reward chest from its set-up to the next day, along with the trophy that it throws out.
 * Initialize gives it an amount; using it swings the lid, and after a delay a routine throws the
 * trophy and then the money, one pickup per interval, and raises an event at the end. A new day
 * reads _isOpen: an opened chest collects the loot still lying about, an unopened one pays the
 * reward directly. In both cases the chest then destroys its loot and itself.
 */
#include "combat/fight/boss_reward_chest.h"

#include "combat/fight/boss_fight_settings.h"
#include "economy/collectables/money_collectable.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/tween.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "zones/lab/lab_settings.h"

using namespace engine;

namespace sequora {
namespace {

/// The lid's swing, in degrees about its hinge, and its seconds.
constexpr float LidOpenAngle = -105;
constexpr float LidOpenDuration = 0.45f;

// The list of variants is looked up on the first call and kept for the later ones.
AudioClip PopClip() {
    static const AudioClips pops = AudioClip::Variants("fight/loot_pop");
    return Random().Pick(pops);
}

Vec3 RandomAngles() {
    return {static_cast<float>(Random().Range(0, 360)), static_cast<float>(Random().Range(0, 360)),
            static_cast<float>(Random().Range(0, 360))};
}

} // namespace

// The trophy

const std::string& BossLabCollectable::TrophyKey() { return LabSettingsSO::Load().BossLabCollectable; }

void BossLabCollectable::Start() {
    Activate();
    EnableActiveState();
}

// The trophy is added to the resources before the event is raised, so that a listener which reads
// the count finds it included.
void BossLabCollectable::AddToResources() {
    SaveSystem::Resources().AddCollectable(TrophyKey());
    OnCollectBossLabCollectable.Raise();
}

// The chest

void BossRewardChest::OnEnable() {
    MiniGame::OnEnable();
    Listen(DayManager::OnNewDay, [this](int) { OnNewDay(); });
}

void BossRewardChest::Initialize(CurrencyData reward, int rewardPerObject, bool isHordeChest) {
    _isOpen = false;
    _reward = reward;
    // Kept at 1 or more because SpawnLoot divides by it.
    _rewardPerObject = std::max(1, rewardPerObject);
    _isHordeChest = isHordeChest;
    ActivateInteractionCollider();
}

bool BossRewardChest::TryToEnterMiniGame() {
    EnterMiniGameSetup();
    return true;
}

// No panel opens and no station begins: the chest is simply opened.
void BossRewardChest::EnterMiniGameSetup() {
    // Tests and sets the flag in one step, so a second use neither swings the lid again nor starts
    // a second throw of loot.
    if (std::exchange(_isOpen, true)) return;
    if (_interactionCollider) _interactionCollider->SetEnabled(false);
    DisableOutline();
    StartOpenChest();
}

void BossRewardChest::StartOpenChest() {
    if (_lid) tween::LocalRotate(*_lid, {LidOpenAngle, 0, 0}, LidOpenDuration).SetEase(Ease::OutBack);
    if (Settings::IsSoundOn()) _audioSource->PlayOneShot("ui/chest_open");
    // The pause menu does not hold the lid back; it does hold the throwing.
    tween::DelayedCall(*this, _settings->DelayToOpenSignal, [this] { OnOpenSignal(); }).OnRealTime();
}

void BossRewardChest::OnOpenSignal() { StartRoutine(SpawnLoot()); }

void BossRewardChest::Throw(Pickup& loot, Vec3 position) const {
    loot.Owner().SetPose(position, FromEuler(RandomAngles()));
    loot.EnablePhysic(true);
    // Normalized, so the gap between the two points sets the direction of the throw but not its
    // strength.
    const Vec3 direction = Normalized(_pushForcePoint->Position() - _spawnPoint->Position());
    const float force = _settings->ForceAppliedToSpawn;
    loot.AddForce(direction * force * Random().Range(0.9f, 1.1f));
    // The spin is about the axis of the throw, at a fiftieth of the force, with its own random
    // tenth either way.
    loot.AddTorque(direction * force * Random().Range(0.9f, 1.1f) * 0.02f);
}

Routine BossRewardChest::SpawnLoot() {
    // Rounded down to whole pieces: 2500 in pieces of 500 gives five pickups, and a reward smaller
    // than one piece gives none besides the trophy.
    const int count = _reward.Amount / _rewardPerObject;
    const Vec3 point = _spawnPoint->Position();
    BossLabCollectable& trophy = Instantiate(_bossRewardTemplate);
    Throw(trophy, point);
    _rewardObjects.emplace_back(trophy);
    if (Settings::IsSoundOn()) _audioSource->PlayOneShot(PopClip());
    co_await Seconds(_settings->DelayBetweenSpawn);
    const Vec2 scatter = _settings->SpawnRandomOffsetRange;
    for (int index = 0; index < count; ++index) {
        MoneyCollectable& money = Instantiate(_rewardTemplate);
        // The offset is drawn in the chest's own axes and then turned with it, so the scatter
        // follows the way the chest faces. With the default range a piece starts up to 0.25 m to
        // either side and 0.15 m forward or back.
        const Vec3 offset =
            Owner().Rotation() * Vec3(Random().Range(-scatter.x, scatter.x), 0, Random().Range(-scatter.y, scatter.y));
        Throw(money, point + offset);
        money.SetAmount(_rewardPerObject);
        _rewardObjects.emplace_back(money);
        if (Settings::IsSoundOn()) _audioSource->PlayOneShot(PopClip(), 0.6f);
        co_await Seconds(_settings->DelayBetweenSpawn);
    }
    OnOpenBossRewardChest.Raise();
}

void BossRewardChest::OnNewDay() {
    if (_isOpen) {
        // Loot whose handle is gone or that is no longer active is passed over, so that what was
        // already taken is not collected again.
        for (const Handle<Pickup>& loot : _rewardObjects)
            if (loot && loot->IsActive()) loot->Collect();
    } else {
        // The rows are crossed, as they have always been: a horde's chest is booked as a boss, and a boss's as a
        // horde.
        GlobalEventsManager::Earn(_isHordeChest ? ProfitTypes::KillZombieBoss : ProfitTypes::DefeatHorde, _reward);
    }
    // This runs for both kinds of ending; for a chest that was never opened the list is empty.
    for (const Handle<Pickup>& loot : _rewardObjects)
        if (loot) loot->Owner().Destroy();
    _rewardObjects.clear();
    Owner().Destroy();
}

} // namespace sequora
