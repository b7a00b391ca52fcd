/*
 * Takes a rewarded button from offer to press. TryToActivate asks the ads system first, then
 * Activate stores the reward callback and dresses the button; a press passes that callback to the
 * ads system and withdraws the offer. The active flag ties this together, as it refuses a second
 * offer and keeps the shine loop running. The group at the end fades its buttons out during a mini
 * game.
 */
#include "monetization/rewarded_button_panel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/skip_ads_save_data.h"
#include "player/stations/mini_game.h"

namespace sequora {
namespace {

// Positions are fractions of the button's width, so a sweep from -0.25 to 1 at 0.2 per second
// takes 6.25 seconds.
constexpr float ShineStart = -0.25f;
constexpr float ShineSpeed = 0.2f;

// Before a save system exists this is false, which selects the ad icon.
bool HasSkipAds() { return SaveSystem::Instance() && SaveSystem::Data().SkipAds.HasSkipAds(); }

} // namespace

const RewardedAdIcons& RewardedAdIcons::Load() {
    return engine::LoadSettings<RewardedAdIcons>("monetization/rewarded_icons");
}

void RewardedButtonPanel::OnEnable() {
    Listen(_rewardedButton->OnClick, &RewardedButtonPanel::OnRewardedButtonClick);
    Listen(SkipAdsSaveData::OnUpdateSkipAdsAmount, &RewardedButtonPanel::OnUpdateSkipAdsAmount);
}

bool RewardedButtonPanel::IsReadyToShow() const {
    const engine::Handle<AdsSystem> ads = AdsSystem::Instance();
    return ads && ads->IsReadyToShowRewarded();
}

bool RewardedButtonPanel::TryToActivate(std::function<void()> actionOnSuccess, std::string_view prefix,
                                        std::string_view postfix) {
    if (_isActive) return false;
    if (!IsReadyToShow()) {
        Deactivate();
        return false;
    }
    // The owner has to be switched on first: Activate returns early on an inactive one, before the
    // caption, button and shine are set.
    if (_collapses) Owner().SetActive(true);
    Activate(std::move(actionOnSuccess), prefix, postfix);
    return true;
}

void RewardedButtonPanel::Activate(std::function<void()> actionOnSuccess, std::string_view prefix,
                                   std::string_view postfix) {
    _actionOnSuccess = std::move(actionOnSuccess);
    _isActive = true;
    _rewardedIcon->SetSprite(RewardedAdIcons::Load().GetIcon(HasSkipAds()));
    std::string label = prefix.empty() ? "" : std::string(prefix) + " ";
    label += engine::Localize(engine::Format("Rewarded_{0}", _placementType));
    if (!postfix.empty()) label += " " + std::string(postfix);
    if (!Owner().IsActive()) return;
    _shine->SetAnchors({0, 0}, {0, 1});
    _rewardedButtonText->SetText(label);
    _rewardedButton->Owner().SetActive(true);
    // The old loop must be stopped by hand. The flag is already true again, so a loop left from
    // the last offer would carry on and move the shine twice a frame.
    _shineRoutine.Stop();
    _shineRoutine = StartRoutine(ShineEffect());
}

void RewardedButtonPanel::Deactivate() {
    // Clearing the flag ends ShineEffect at its next check and lets TryToActivate offer again.
    _isActive = false;
    _rewardedButton->Owner().SetActive(false);
    if (_collapses) Owner().SetActive(false);
}

void RewardedButtonPanel::CollapseWhileHidden() {
    _collapses = true;
    // An offer that is already up stays visible and collapses at its next Deactivate.
    if (!_isActive) Owner().SetActive(false);
}

void RewardedButtonPanel::OnRewardedButtonClick() {
    if (const engine::Handle<AdsSystem> ads = AdsSystem::Instance())
        ads->TryToShowRewarded(_placementType, *this, _actionOnSuccess);
    // Withdrawn on every press, even when there is no ads system to take the request.
    Deactivate();
}

void RewardedButtonPanel::OnUpdateSkipAdsAmount(int) {
    if (_isActive) _rewardedIcon->SetSprite(RewardedAdIcons::Load().GetIcon(HasSkipAds()));
}

// The position outlives the routine, so a new offer resumes the sweep where the last one stopped.
engine::Routine RewardedButtonPanel::ShineEffect() {
    while (_isActive) {
        PlaceShine();
        _shineEffect += engine::Time::Delta() * ShineSpeed;
        if (_shineEffect >= 1) _shineEffect = ShineStart;
        co_await engine::NextFrame();
    }
}

void RewardedButtonPanel::PlaceShine() { _shine->SetAnchors({_shineEffect, 0}, {_shineEffect, 1}); }

void RewardedButtonsGroup::OnEnable() {
    Listen(MiniGame::OnStartMiniGame, [this] { SetShown(false); });
    Listen(MiniGame::OnExitMiniGame, [this] { SetShown(true); });
}

void RewardedButtonsGroup::Start() {
    // Free money is the shop's offer alone; the group keeps its place for the stamina one.
    _infiniteStamina->Deactivate();
    // Deactivate hides only the button here, because this panel was never told to collapse.
    _infiniteStamina->Owner().SetActive(false);
}

// The objects stay active, so an offer made before the mini game is still there after it.
void RewardedButtonsGroup::SetShown(bool isShown) {
    _panelGroup->SetAlpha(isShown ? 1 : 0);
    _panelGroup->SetTakesInput(isShown);
}

} // namespace sequora
