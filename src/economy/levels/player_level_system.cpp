/*
 * Runs the cycle of a level from experience to claim. Events from the rest of the game become
 * actions, ProccessAction adds their experience, and CheckToGetNextLevel reports either the
 * progress or an offered level. A click on the panel marks the level-up as under way, the window's
 * claim grants the reward and moves the level on, and a skill upgrade ends it. Nothing counts
 * until a save has been loaded, because _data is null before that.
 */
#include "economy/levels/player_level_system.h"

#include "economy/collectables/collectable.h"
#include "economy/levels/level_up_window.h"
#include "economy/levels/player_level_panel.h"
#include "economy/shop/shop.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "player/tools/consumable_plant.h"

namespace sequora {

PlayerLevelSystem& PlayerLevelSystem::Build(engine::Object& object) {
    PlayerLevelSystem& system = object.Add<PlayerLevelSystem>();
    // Keeps the address of the settings that Load returns by reference, so they must outlive this
    // component.
    system._settings = &PlayerLevelSettings::Load();
    return system;
}

void PlayerLevelSystem::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &PlayerLevelSystem::OnLoadSave);
    Listen(Collectable::OnCollect, [this](Collectable&) { ProccessAction(PlayerActionTypes::Collect); });
    Listen(AdsSystem::OnShowRewarded, [this](RewardedPlacementTypes) { ProccessAction(PlayerActionTypes::Rewarded); });
    Listen(Shop::OnBuy, [this](const GoodData& good, CurrencyData) {
        // Only upgradable goods count as buying a tool; other purchases give no experience here.
        if (good.IsUpgradable()) ProccessAction(PlayerActionTypes::BuyTool);
    });
    Listen(ConsumablePlant::OnUseFood, [this](ConsumablePlant&) { ProccessAction(PlayerActionTypes::ConsumePlant); });
    Listen(Shop::OnUpgrade, [this](const GoodData&, CurrencyData) { ProccessAction(PlayerActionTypes::UpgradeTool); });
    // Set by the click and not by the offer, so an offer that the player leaves waiting is raised
    // again at each gain.
    Listen(PlayerLevelPanel::OnLevelUpClick,
           [this](const PlayerLevelReward&, int) { _isLevelUpProccessActive = true; });
    Listen(LevelUpWindow::OnClaimButtonClick, &PlayerLevelSystem::OnClaimLevelButtonClick);
    // Comes once for each UpgradeSkill call, so points put on two skills by two calls raise
    // OnFinishLevelUpProccess twice.
    Listen(PlayerLevelSaveData::OnUpdateSkillLevel, [this](PlayerSkillTypes, int) {
        _isLevelUpProccessActive = false;
        OnFinishLevelUpProccess.Raise();
    });
}

void PlayerLevelSystem::OnLoadSave(SaveData& data) {
    // Points into the save itself, so experience and levels are written straight to it. The
    // SaveData must stay in place while this component uses it.
    _data = &data.PlayerLevel;
    // The level goes out before the experience, so the panel knows of the highest level first. At
    // that level the check below raises nothing.
    OnUpdateLevel.Raise(_data->Level);
    CheckToGetNextLevel();
}

void PlayerLevelSystem::ProccessAction(PlayerActionTypes kind) {
    // Actions before the first load are dropped. At the highest level neither Exp nor TotalExp
    // grows any more.
    if (!_data || _data->IsMaxLevel()) return;
    _data->AddExp(_settings->GetExpPerAction(kind) * _expTaskCoefficient * _expPlantCoefficient);
    CheckToGetNextLevel();
}

void PlayerLevelSystem::CheckToGetNextLevel() {
    const auto required = static_cast<float>(_settings->GetRequiredExp(_data->Level));
    // At the highest level there is nothing more to offer.
    if (_data->IsMaxLevel()) return;
    // While a level-up is under way, a sufficient total is reported as plain progress, which the
    // panel shows as a full bar. The next level is offered at the first action or load after that.
    if (_data->Exp >= required && !_isLevelUpProccessActive) {
        OnLevelUp.Raise(_settings->GetReward(_data->Level), _data->Level);
        return;
    }
    OnUpdateExp.Raise(_data->Exp, required);
}

// Does not compare Exp with the cost, so it must be called only for a level that was offered: with
// 30 gathered and a cost of 100, Exp would fall to -70.
void PlayerLevelSystem::OnClaimLevelButtonClick(const PlayerLevelReward& reward) {
    if (!_data || _data->IsMaxLevel()) return;
    PlayerResourceData& wallet = SaveSystem::Resources();
    switch (reward.Type) {
    case PlayerLevelRewardTypes::SoftCurrency: wallet.AddCurrency(reward.Amount, ResourceTypes::SoftCurrency); break;
    case PlayerLevelRewardTypes::HardCurrency: wallet.AddCurrency(reward.Amount, ResourceTypes::HardCurrency); break;
    case PlayerLevelRewardTypes::Lamp: OnAddLamps.Raise(); break;
    case PlayerLevelRewardTypes::Bomb: OnAddBombs.Raise(); break;
    case PlayerLevelRewardTypes::Soda: OnAddSoda.Raise(); break;
    case PlayerLevelRewardTypes::RestoreEnergy: OnFullRestore.Raise(); break;
    case PlayerLevelRewardTypes::ChestKey: break;
    }
    // The cost is read before the level moves on, so it is that of the level being left. With
    // costs of 100 and 150, level 0 and 130 gathered, 30 remain at level 1 and the bar then shows
    // 30 of 150.
    _data->IncreaseLevel(_settings->GetRequiredExp(_data->Level));
    _data->AddSkillPoint(1);
    if (_data->IsMaxLevel())
        OnReachMaxLevel.Raise();
    else
        OnUpdateExp.Raise(_data->Exp, static_cast<float>(_settings->GetRequiredExp(_data->Level)));
    // The panel depends on this order: experience or the highest level, then the level number,
    // then the skill point that brings its bar back.
    OnUpdateLevel.Raise(_data->Level);
    OnAddSkillPoint.Raise();
}

} // namespace sequora
