#pragma once

#include "foundation/money/currency_data.h"
#include "player/interaction/interactable.h"

namespace sequora {

/// A first-aid kit on a wall that restores the player's health in full, for a price. A fight-only kit hangs in the
/// arena and is there only while a fight runs.
class HealthKitInteractable final : public Interactable {
public:
    static inline engine::Event<> OnNotEnoughCurrency;
    static inline engine::Event<> OnFullHealth;
    static inline engine::Event<> OnHeal;
    /// With the kit's object, and whether the player needs it now.
    static inline engine::Event<engine::Object&, bool> OnChangeActiveState;

    HealthKitInteractable() : Interactable(InteractableTypes::Heal) {}
    /// `model` is the kit as it is seen; `activeState` and `inactiveState` show it usable or not.
    static HealthKitInteractable& Build(engine::Object& object, engine::Object& model, engine::Object& activeState,
                                        engine::Object& inactiveState, CurrencyData price, bool isFightOnly);

    const CurrencyData& Price() const { return _healPrice; }
    /// None at full health, when the kit has nothing to sell.
    std::optional<CurrencyData> GetPrice() const override;
    InteractionTypes GetInteractionType() const override { return InteractionTypes::Heal; }
    void Interact() override;
    void EnableOutline() override;
    bool IsUsable() const { return _hasLowHealth && CheckBossFightMode(); }

private:
    void OnEnable() override;
    void OnUpdateHealth(float health);
    void OnUpdateTutorialState(const TutorialStateSetting& state) override;
    void OnFinishTutorial() override;
    void OnStartBossFight();
    void OnExitBossFightMode();
    /// The kit can be used at this moment: an everyday kit always, a fight-only one during a fight.
    bool CheckBossFightMode() const { return !_isRequiredBossFightMode || _isBossFightModeActive; }
    void UpdateLook();

    CurrencyData _healPrice;
    engine::Handle<engine::Object> _activeState;
    engine::Handle<engine::Object> _inactiveState;
    engine::Handle<engine::Object> _model;
    bool _isRequiredBossFightMode = false;
    bool _hasLowHealth = false;
    bool _isBossFightModeActive = false;
};

} // namespace sequora
