#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "foundation/money/currency_data.h"
#include "ui/money/change_money_panel.h"

#include <deque>

namespace sequora {

/// Shows every earning and cost of the day as a popup on the HUD, one at a time and in booking order, however
/// many come at once. While the training's finish window is up they wait, rather than peek out from under it.
class ChangeMoneyPanelSpawner final : public engine::Behaviour {
public:
    /// How often the queue is looked at, in seconds.
    static constexpr float CheckCooldown = 0.25f;
    /// The slide and fade away, and the pause after it.
    static constexpr float HideTime = 0.5f;
    static constexpr float GapAfterHide = 0.5f;

    static ChangeMoneyPanelSpawner& Build(engine::Object& object);

    int QueueLength() const { return static_cast<int>(_updateEvents.size()); }

private:
    void OnEnable() override;
    void Start() override;
    void OnEarn(ProfitTypes kind, CurrencyData price);
    void OnSpend(LossesTypes kind, CurrencyData price);
    engine::Routine CheckResourceEvents();
    engine::Routine ShowMoneyPanel(MoneyChange entry);

    engine::Handle<engine::Object> _spawnPoint;
    engine::Template<ChangeMoneyPanel> _moneyPanel;
    float _showDuration = 3;
    float _panelHideOffset = 200;
    std::deque<MoneyChange> _updateEvents;
    bool _isShowPanel = false;
    /// A window is up: the popup on screen goes at once, and the rest wait for it to close.
    bool _isHeld = false;
};

} // namespace sequora
