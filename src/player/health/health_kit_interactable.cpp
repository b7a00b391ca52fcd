/*
 * Sells a full heal and keeps the kit's model, state objects and outline in step with health, boss
 * fights and the tutorial. Events update two flags, _hasLowHealth and _isBossFightModeActive, from
 * which IsUsable is derived; UpdateLook then applies it. Interact only takes the money and raises
 * OnHeal, and the listener restores the health.
 */
#include "player/health/health_kit_interactable.h"

#include "combat/fight/boss_fight_handler.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "player/health/player_health_handler.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

/// Seconds of real time from the heal to the interstitial's request, and the request's own delay.
constexpr float InterstitialWait = 1;
constexpr float InterstitialDelay = 0.2f;

Routine RequestInterstitial() {
    co_await RealSeconds(InterstitialWait);
    if (const auto ads = AdsSystem::Instance())
        ads->TryToShowInterstitial(InterstitialPlacementTypes::OnHeal, InterstitialDelay);
}

} // namespace

void HealthKitInteractable::OnEnable() {
    Interactable::OnEnable();
    Listen(PlayerHealthHandler::OnUpdateHealth, &HealthKitInteractable::OnUpdateHealth);
    Listen(BossFightHandler::OnStartBossFight, &HealthKitInteractable::OnStartBossFight);
    Listen(BossFightHandler::OnExitBossFightMode, &HealthKitInteractable::OnExitBossFightMode);
    Listen(SaveSystem::OnLoadSave, [this](SaveData& data) {
        // Before the tutorial is completed, the model's visibility is left to the tutorial
        // callbacks.
        if (data.Tutorial.IsCompleted) _model->SetActive(CheckBossFightMode());
    });
}

std::optional<CurrencyData> HealthKitInteractable::GetPrice() const {
    if (SaveSystem::Data().Health >= 1) return std::nullopt;
    return _healPrice;
}

void HealthKitInteractable::Interact() {
    Interactable::Interact();
    if (!SaveSystem::Resources().IsEnoughCurrency(_healPrice)) return OnNotEnoughCurrency.Raise();
    if (SaveSystem::Data().Health == 1) return OnFullHealth.Raise();
    // Payment comes after both refusals, so neither a poor nor a fully healthy player is charged.
    SaveSystem::Resources().TryToRemoveCurrency(_healPrice);
    OnHeal.Raise();
    StartRoutine(RequestInterstitial());
}

void HealthKitInteractable::EnableOutline() {
    if (IsUsable()) Interactable::EnableOutline();
}

void HealthKitInteractable::OnUpdateHealth(float health) {
    _hasLowHealth = health < 1;
    UpdateLook();
    // A fight-only kit stays silent outside a fight.
    if (CheckBossFightMode()) OnChangeActiveState.Raise(*_model, _hasLowHealth);
}

void HealthKitInteractable::UpdateLook() {
    _activeState->SetActive(IsUsable());
    _inactiveState->SetActive(!IsUsable());
    if (IsUsable())
        Interactable::EnableOutline();
    else
        DisableOutline();
}

void HealthKitInteractable::OnUpdateTutorialState(const TutorialStateSetting&) { _model->SetActive(false); }

void HealthKitInteractable::OnFinishTutorial() { _model->SetActive(CheckBossFightMode()); }

void HealthKitInteractable::OnStartBossFight() {
    _isBossFightModeActive = true;
    // An everyday kit's usability doesn't depend on the fight, so it needs no refresh.
    if (!_isRequiredBossFightMode) return;
    _model->SetActive(true);
    UpdateLook();
}

// The flag is cleared before UpdateLook, which reads it through IsUsable. An everyday kit is shown
// here, a fight-only one hidden.
void HealthKitInteractable::OnExitBossFightMode() {
    _isBossFightModeActive = false;
    _model->SetActive(!_isRequiredBossFightMode);
    UpdateLook();
}

} // namespace sequora
