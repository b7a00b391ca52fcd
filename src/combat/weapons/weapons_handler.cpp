/*
 * Keeps the weapon in hand in step with the save and settles the money for kills. The chosen
 * weapon lives in two places: ChoosenModel in the save and _activeToolNumber here, which
 * UpdateActiveNumber copies from the save. Methods that choose a weapon therefore write the save
 * first and then refresh the number. Unlocks, ended rents and kills arrive as events, subscribed
 * to on enable.
 */
#include "combat/weapons/weapons_handler.h"

#include "combat/hittable.h"
#include "combat/weapons/kill_npc_settings.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_stand.h"
#include "economy/collectables/openable_pickups.h"
#include "economy/daily/daily_reward_system.h"
#include "engine/core/enum.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/health/npc_health.h"
#include "npc/npc.h"

using namespace engine;

namespace sequora {

// Models and weapons are listed in the same order, so one active number fits both. The models have
// to be gathered before the weapons are moved away.
WeaponsHandler& WeaponsHandler::Build(Object& object, Camera& handsCamera, std::vector<Handle<Weapon>> weapons,
                                      const KillNPCSettingsSO& killSettings) {
    auto& handler = object.Add<WeaponsHandler>();
    std::vector<Handle<Object>> models;
    for (const Handle<Weapon>& weapon : weapons) models.emplace_back(weapon->Owner());
    handler.SetUp(ToolTypes::Weapon, handsCamera, std::move(models));
    handler._weapons = std::move(weapons);
    handler._killSettings = &killSettings;
    return handler;
}

// Both ways of unlocking a weapon share one handler, and so do kills by a weapon and by a
// projectile.
void WeaponsHandler::OnEnable() {
    ToolHandler::OnEnable();
    Listen(DailyRewardSystem::OnOpenWeapon, &WeaponsHandler::OnOpenWeapon);
    Listen(CollectableOpenableWeapon::OnOpenWeapon, &WeaponsHandler::OnOpenWeapon);
    Listen(Weapon::OnKillHittable, &WeaponsHandler::ProccessNPCKillReward);
    Listen(Projectile::OnKillHittable, &WeaponsHandler::ProccessNPCKillReward);
    Listen(RewardedWeaponCollectable::OnExpireRent, &WeaponsHandler::OnExpireRent);
}

Weapon& WeaponsHandler::ActiveWeapon() const { return *ForActiveModel(_weapons); }

// Only numbers below the default pistol's are raised; higher ones pass unchanged.
void WeaponsHandler::UpdateActiveNumber(SaveData& data) {
    // A new game has none chosen: the default pistol.
    _activeToolNumber = std::max(data.Shop.Weapons.ChoosenModel, ToInt(WeaponTypes::Pistol_Default));
}

// The saved choice is read only if the weapon tool is open, but the tool is put away in either
// case.
void WeaponsHandler::OnFinishLoading(SaveData& data) {
    if (data.Tools.IsOpen(ToolTypes::Weapon)) UpdateActiveNumber(data);
    Deactivate();
}

void WeaponsHandler::CallActivateEvent() {
    ToolHandler::CallActivateEvent();
    OnUpdateActiveWeapon.Raise(ActiveWeapon().Config());
}

// Counts only weapons rented or bought. With entries 0, 3 and 5 owned, number 1 skips entry 0,
// passes over 1 and 2 uncounted, and picks entry 3. A negative number never matches.
void WeaponsHandler::SetActiveModel(int number) {
    SaveData& data = SaveSystem::Data();
    int index = 0;
    for (const auto& [type, rent] : data.WeaponRent.Weapons) {
        if (!rent.IsRented && !rent.IsBuyed) continue;
        if (index++ != number) continue;
        data.Shop.Weapons.ChoosenModel = ToInt(type);
        UpdateActiveNumber(data);
        Activate();
        return;
    }
}

// Opens the weapon and makes it the chosen one, without calling Activate.
void WeaponsHandler::OnOpenWeapon(WeaponTypes type) {
    SaveData& data = SaveSystem::Data();
    data.Shop.Weapons.SetIsOpenForModel(ToInt(type), true);
    data.Shop.Weapons.ChoosenModel = ToInt(type);
    UpdateActiveNumber(data);
}

void WeaponsHandler::OnExpireRent(WeaponTypes /*type*/) { _activeToolNumber = ToInt(WeaponTypes::Pistol_Default); }

// The kind is tested first because the cast to a reference throws on any other target.
void WeaponsHandler::ProccessNPCKillReward(IHittable& hittable) {
    if (hittable.Kind() != HittableKind::NPC) return;
    const NPC& npc = dynamic_cast<NPC&>(hittable);
    const KillNPCSettingsSO& pay = *_killSettings;
    switch (npc.Health().Status()) {
    case NPCHealthStatusTypes::Healthy:
        GlobalEventsManager::Spend(LossesTypes::KillHealthy, pay.PenaltyForHealthy);
        break;
    case NPCHealthStatusTypes::Suspicious:
        // This status covers both the healthy and the infected, so the NPC itself decides between
        // a fine and a reward.
        if (npc.IsSuspiciousHealthy())
            GlobalEventsManager::Spend(LossesTypes::KillSupsiciousHealthy, pay.PenaltyForSuspiciousHealthy);
        else
            GlobalEventsManager::Earn(ProfitTypes::KillSupsiciousInfected, pay.RewardForSuspiciousInfected);
        break;
    case NPCHealthStatusTypes::Infected:
        GlobalEventsManager::Earn(ProfitTypes::KillInfected, pay.RewardForInfected);
        break;
    case NPCHealthStatusTypes::Zombie:
        GlobalEventsManager::Earn(ProfitTypes::KillInfectedAttacked, pay.RewardForAttackedInfected);
        break;
    }
}

} // namespace sequora
