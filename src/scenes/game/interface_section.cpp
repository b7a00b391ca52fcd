#include "scenes/game/sections.h"

#include "economy/shop/shop_ui.h"
#include "ui/counters/resource_panel.h"
#include "ui/feedback/inspection_feedback_ui.h"
#include "ui/hud/game_ui.h"
#include "ui/money/change_money_panel_spawner.h"
#include "ui/pause/pause_ui.h"
#include "ui/thoughts/thought.h"
#include "ui/windows/confirmation_window.h"

namespace sequora {

void BuildInterfaceSection(GameScene& scene) {
    InspectionFeedbackUI::Build(scene.Add(Section::Interface, "InspectionFeedback"));
    ChangeMoneyPanelSpawner::Build(scene.Add(Section::Interface, "MoneyPopups"));

    const engine::Handle<CurrencyShopUI> currencyShop = scene.Find<CurrencyShopUI>();
    MoneyResourcePanel::Build(scene.Add(Section::Interface, "MoneyCounter"), currencyShop);
    HardCurrencyResourcePanel::Build(scene.Add(Section::Interface, "HardCurrencyCounter"), currencyShop);

    Thought::Build(scene.Add(Section::Interface, "Thought"));

    // The HUD comes before the pause menu, so that it has hidden itself when the menu hears the same press.
    GameUI::Build(scene.Add(Section::Interface, "GameUI"));
    ConfirmationWindow& confirmation = ConfirmationWindow::Build(scene.Add(Section::Interface, "ConfirmationWindow"));
    PauseUI::Build(scene.Add(Section::Interface, "PauseUI"), confirmation);
}

} // namespace sequora
