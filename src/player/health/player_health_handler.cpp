/*
 * Applies hits and heals to the health in the saved record and announces each change through
 * OnUpdateHealth. NPC, boss and horde attacks all reach DecreaseHealth with their own damage,
 * while the kit and sleep events reach Restore. Only NPC hits are also timed, to decide when to
 * raise OnNeedAssistance. Armour acts through _damageCoefficient, set on purchase or when a save
 * that holds it is loaded.
 */
#include "player/health/player_health_handler.h"

#include "combat/boss/boss.h"
#include "combat/horde/horde_zombie.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/storage/settings.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/iap.h"
#include "npc/motion/npc_animation_event_handler.h"
#include "npc/npc.h"
#include "npc/npc_attack_settings.h"
#include "player/health/health_kit_interactable.h"
#include "player/player_manager.h"
#include "ui/sleep/sleep_ui.h"

using namespace engine;

namespace sequora {
namespace {

void Pulse(TapticTypes kind) {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(kind);
}

} // namespace

const PlayerHealthSettings& PlayerHealthSettings::Load() { return LoadSettings<PlayerHealthSettings>("player/health"); }

void PlayerHealthSettings::Check(const JsonIn& in) const {
    // The coefficient multiplies damage, so this range keeps armour from raising a hit or
    // cancelling it altogether.
    in.Require(ArmorKitCoefficient > 0 && ArmorKitCoefficient <= 1, "ArmorKitCoefficient", "must lie in (0, 1]");
    in.Require(PenaltyPrice.Amount >= 0, "PenaltyPrice", "must not be negative");
    in.Require(HealPrice.Amount >= 0, "HealPrice", "must not be negative");
    // At 0 the hit loop would compare nothing, and a single hit would raise OnNeedAssistance.
    in.Require(MinimumHitCount >= 1, "MinimumHitCount", "must be at least 1");
    in.Require(MaximumDelayBetweenHits > 0, "MaximumDelayBetweenHits", "must be above 0");
}

PlayerHealthHandler& PlayerHealthHandler::Build(Object& object) {
    auto& handler = object.Add<PlayerHealthHandler>();
    handler._attackSettings = &NPCAttackSettingsSO::Load();
    handler._settings = &PlayerHealthSettings::Load();
    return handler;
}

void PlayerHealthHandler::OnEnable() {
    Listen(NPCAnimationEventHandler::OnAttackAnimationSignal, &PlayerHealthHandler::OnAttackAnimationSignal);
    Listen(HealthKitInteractable::OnHeal, &PlayerHealthHandler::Restore);
    Listen(SleepUI::OnHeal, &PlayerHealthHandler::Restore);
    Listen(IAP::OnBuyArmor, [this] { _damageCoefficient = _settings->ArmorKitCoefficient; });
    Listen(SaveSystem::OnLoadSave, &PlayerHealthHandler::OnLoadSave);
    // A fight's blows: the giant's carry their own damage, the horde's all take the same.
    Listen(Boss::OnAttackAnimationSignal, [this](float damage) {
        DecreaseHealth(damage);
        Pulse(TapticTypes::Medium);
    });
    Listen(HordeZombieView::OnAttackSignal, [this] {
        DecreaseHealth(_attackSettings->HordeDamage);
        Pulse(TapticTypes::VeryLight);
    });
}

void PlayerHealthHandler::OnLoadSave(SaveData& data) {
    // Raised on load so that listeners such as the health bar and the kits start from the saved
    // value.
    OnUpdateHealth.Raise(data.Health);
    if (data.IAP.IsSpecialOfferBuyed(SpecialOfferType::Armor)) _damageCoefficient = _settings->ArmorKitCoefficient;
}

void PlayerHealthHandler::OnAttackAnimationSignal(NPC& npc) {
    _lastAttackedNPC = npc;
    const Vec3 player = PlayerManager::Instance() ? PlayerManager::Instance()->Position() : Owner().Position();
    // A swing from farther off misses.
    if (glm::distance(player, npc.Owner().Position()) > _attackSettings->HitDistance) return;
    DecreaseHealth(_attackSettings->Damage);
    Pulse(TapticTypes::Light);
    _lastHittedTimes.push_back(Time::Now());

    // The guard steps in when the last hits came close one after another.
    const int count = _settings->MinimumHitCount;
    const int last = static_cast<int>(_lastHittedTimes.size()) - 1;
    if (last < count) return;
    // Checks the last `count` gaps, which takes count + 1 hits. With a count of 3 and a limit of
    // 10 seconds, hits at 0, 4, 9 and 15 have gaps of 6, 5 and 4, so the fourth raises the event;
    // one gap of 11 among them would stop it.
    for (int index = last; index > last - count; --index)
        if (_lastHittedTimes[index] - _lastHittedTimes[index - 1] > _settings->MaximumDelayBetweenHits) return;
    OnNeedAssistance.Raise(*_lastAttackedNPC);
}

// The reference writes straight into the save data. With health 0.1, damage 0.6 and a coefficient
// of 0.2, the loss is 0.12, so health falls below zero, is set to 0 and the penalty applies.
// Landing exactly on 0 costs nothing, and a player who can't afford the penalty isn't charged.
void PlayerHealthHandler::DecreaseHealth(float damage) {
    float& health = SaveSystem::Data().Health;
    health -= _damageCoefficient * damage;
    if (health < 0) {
        health = 0;
        if (SaveSystem::Resources().IsEnoughCurrency(_settings->PenaltyPrice)) {
            GlobalEventsManager::Spend(LossesTypes::HealthPenalty, _settings->PenaltyPrice);
            if (const auto sound = SoundSystem::Instance()) sound->PlaySound("ui/penalty", 0.1f);
        }
    }
    OnUpdateHealth.Raise(health);
}

void PlayerHealthHandler::Restore() {
    SaveSystem::Data().Health = 1;
    OnUpdateHealth.Raise(1);
    OnRestoreHealth.Raise();
}

} // namespace sequora
