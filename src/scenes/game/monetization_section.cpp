#include "monetization/offers/buy_information_ui.h"
#include "monetization/rewarded_button_panel.h"
#include "monetization/skip_ads_offers.h"
#include "scenes/game/sections.h"

namespace sequora {

void BuildMonetizationSection(GameScene& scene) {
    // One confirmation serves every seller.
    BuyInformationUI& buyInfo = BuyInformationUI::Build(scene.Add(Section::Monetization, "BuyInformationScreen"));
    SkipAdsOffers::Build(scene.Add(Section::Monetization, "SkipAdsOffersScreen"), buyInfo);
    SkipAdsCounterPanel::Build(scene.Add(Section::Monetization, "SkipAdsCounterScreen"));
    RewardedButtonsGroup::Build(scene.Add(Section::Monetization, "RewardedButtonsScreen"));
}

} // namespace sequora
