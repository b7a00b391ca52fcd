/*
 * Builds what sells or shows advertising: the skip-ads screens, the rewarded buttons, the offer
 * families and the goods on display in the world. The purchase confirmation is made first and
 * passed by reference to the skip-ads offers and to each offer manager. An offer family is wired
 * by building its window inside the call that builds its manager, so the manager never exists
 * without its window.
 */
#include "engine/core/enum.h"
#include "monetization/ad_pause.h"
#include "monetization/ad_segments.h"
#include "monetization/offers/buy_information_ui.h"
#include "monetization/offers/offer_managers.h"
#include "monetization/offers/offer_popup_button.h"
#include "monetization/offers/offer_windows.h"
#include "monetization/product_objects.h"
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
    AdPause::Build(scene.Add(Section::Monetization, "AdPauseScreen"));
    SegmentationHandler::Build(scene.Add(Section::Monetization, "SegmentationHandler"));

    // The offer families, each a window and the manager that brings it up and sells it.
    SpecialOffers::Build(scene.Add(Section::Monetization, "SpecialOffersManager"),
                         SpecialOffersUI::Build(scene.Add(Section::Monetization, "SpecialOfferScreen")), buyInfo);
    // C++ does not fix the order in which arguments are evaluated, so the manager's object may be
    // added before or after the window is built. What holds is that both are done before the
    // manager's Build runs; nothing should rely on more than that.
    StarterOffers::Build(scene.Add(Section::Monetization, "StarterOffersManager"),
                         StarterOffersUI::Build(scene.Add(Section::Monetization, "StarterOfferScreen")), buyInfo);
    SmartOffers::Build(scene.Add(Section::Monetization, "SmartOffersManager"),
                       SmartOffersUI::Build(scene.Add(Section::Monetization, "SmartOfferScreen")), buyInfo);
    InitialOffer::Build(scene.Add(Section::Monetization, "InitialOfferManager"),
                        InitialOfferUI::Build(scene.Add(Section::Monetization, "InitialOfferScreen")), buyInfo);
    SubscriptionOffer::Build(scene.Add(Section::Monetization, "SubscriptionOfferManager"),
                             SubscriptionOfferUI::Build(scene.Add(Section::Monetization, "SubscriptionOfferScreen")),
                             buyInfo);
    OfferPopupButton::Build(scene.Add(Section::Monetization, "OfferPopupScreen"));

    // What is on show for real money.
    const ProductObjectsSO& products = ProductObjectsSO::Load();
    // Each product is named by its enum value, so the list should hold a product once if the names
    // are to differ. The label scale is one value shared by the whole list.
    for (const NativeIAPObjectSO& product : products.Products)
        NativeIAPObject::Build(scene.AddAt(Section::Monetization,
                                           "Product" + std::string(engine::EnumName(product.Product)),
                                           product.Look.Place),
                               product, products.LabelScale);
    // The same pattern for offers, named by offer type. The different prefix keeps them apart from
    // the products, and they take no label scale.
    for (const SpecialOfferObjectSO& offer : products.Offers)
        SpecialOfferObject::Build(scene.AddAt(Section::Monetization,
                                              "OfferObject" + std::string(engine::EnumName(offer.Type)),
                                              offer.Look.Place),
                                  offer);
}

} // namespace sequora
