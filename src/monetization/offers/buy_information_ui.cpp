/*
 * Shows the window that congratulates the player on a purchase; its button closes it along with
 * the other purchase windows.
 */
#include "monetization/offers/buy_information_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"

namespace sequora {

void BuyInformationUI::OnEnable() { Listen(_openButton->OnClick, &BuyInformationUI::OnGotItClick); }

void BuyInformationUI::Show() {
    Window::Show();
    _isShown = true;
    _headerText->SetText(engine::Localize("Shop_Congratulations"));
    _descriptionText->SetText(engine::Localize("Shop_YouBuyedOffer"));
    _openButtonText->SetText(engine::Localize("Tutorial_Claim"));
}

void BuyInformationUI::OnGotItClick() {
    // Only a window that is up closes the others.
    if (!std::exchange(_isShown, false)) return;
    // The flag is already cleared, so a listener that leads back here stops at the check above.
    OnCloseUI.Raise();
    OnCloseBuyWindow.Raise();
    HideUI();
}

} // namespace sequora
