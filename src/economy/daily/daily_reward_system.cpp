/*
 * Links the daily rewards' record, settings and window. After a load with the tutorial completed,
 * or when the tutorial finishes, it announces whether a reward is waiting. A press of the control
 * button hands the live record to the window, and the window's claim event comes back here, where
 * the reward is paid by kind, the record advanced and the game saved.
 */
#include "economy/daily/daily_reward_system.h"

#include "combat/weapon_types.h"
#include "economy/daily/daily_reward_save_data.h"
#include "economy/daily/daily_reward_settings.h"
#include "economy/daily/daily_reward_window.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "player/controls/control_ui.h"
#include "services/play_store_services_handler.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {
namespace {

constexpr float InterstitialDelay = 0.2f;

} // namespace

DailyRewardSystem& DailyRewardSystem::Build(engine::Object& object) { return object.Add<DailyRewardSystem>(); }

void DailyRewardSystem::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &DailyRewardSystem::OnLoadSave);
    Listen(Tutorial::OnFinishTutorial, &DailyRewardSystem::CheckDailyReward);
    Listen(ControlUI::OnDailyRewardButtonClick,
           [] { OnCallToOpenDailyRewardWindow.Raise(SaveSystem::Data().DailyReward); });
    Listen(DailyRewardWindow::OnClaimDailyRewardClick, &DailyRewardSystem::OnClaim);
}

void DailyRewardSystem::OnLoadSave(SaveData& data) {
    // Until the tutorial is completed the check is left to OnFinishTutorial.
    if (data.Tutorial.IsCompleted) CheckDailyReward();
}

bool DailyRewardSystem::IsRewardWaiting() {
    const DailyRewardSaveData& record = SaveSystem::Data().DailyReward;
    // Once the list is used up this stays false: with 7 rewards the last has number 6, and an
    // ActiveDayNumber of 7 finds none.
    return record.IsTodayNewDay() && DailyRewardSettings::Load().HasRewardForDay(record.ActiveDayNumber);
}

void DailyRewardSystem::CheckDailyReward() { OnInitializeDailyRewardStatus.Raise(IsRewardWaiting()); }

void DailyRewardSystem::OnClaim() {
    DailyRewardSaveData& record = SaveSystem::Data().DailyReward;
    const DailyRewardSettings& settings = DailyRewardSettings::Load();
    if (settings.HasRewardForDay(record.ActiveDayNumber)) {
        const DailyReward& reward = settings.GetReward(record.ActiveDayNumber);
        switch (reward.Type) {
        case DailyRewardTypes::SoftCurrency:
            GlobalEventsManager::Earn(ProfitTypes::DailyReward, CurrencyData::Soft(reward.Count));
            break;
        case DailyRewardTypes::Spray: IAP::AddConsumable(ToolTypes::Spray, reward.Count); break;
        case DailyRewardTypes::Syringe: IAP::AddConsumable(ToolTypes::Syringe, reward.Count); break;
        case DailyRewardTypes::Katana: IAP::BuyWeapon(WeaponTypes::Melee_Katana); break;
        case DailyRewardTypes::Flamethrower: IAP::BuyWeapon(WeaponTypes::Flamethrower_Extra); break;
        }
    }
    // This comes after the payment, which is chosen by the old number, and before the save, so
    // that the payment and the new day are stored together.
    record.OnGetReward();
    SaveSystem::Instance()->Save(false, false);
    const auto ads = AdsSystem::Instance();
    const bool isAdShowing =
        ads && ads->TryToShowInterstitial(InterstitialPlacementTypes::OnClaimDailyReward, InterstitialDelay);
    // A player who keeps coming back is asked for a review, but not on top of an ad.
    if (!isAdShowing && record.ActiveDayNumber > 2)
        if (const auto services = PlayStoreServicesHandler::Instance()) services->CallRateUs();
}

} // namespace sequora
