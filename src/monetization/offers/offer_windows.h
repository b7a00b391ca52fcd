#pragma once

#include "engine/core/event.h"
#include "monetization/offer_types.h"

// What the offer windows announce: when one is shown, when the player closes it, and when it is hidden, with the
// seconds of game time that it stayed open. A purchase hides a window without closing it.

namespace sequora {

struct SpecialOffersUI {
    static inline engine::Event<SpecialOfferType> OnShowSpecialOffer;
    static inline engine::Event<SpecialOfferType> OnCloseSpecialOffer;
    static inline engine::Event<SpecialOfferType, float> OnHideSpecialOffer;
};

struct StarterOffersUI {
    static inline engine::Event<StarterOfferType> OnShowStarterOffer;
    static inline engine::Event<StarterOfferType> OnCloseStarterOffer;
    static inline engine::Event<StarterOfferType, float> OnHideStarterOffer;
};

struct SmartOffersUI {
    static inline engine::Event<SmartOfferType> OnShowSmartOffer;
    static inline engine::Event<SmartOfferType> OnCloseSmartOffer;
    static inline engine::Event<SmartOfferType, float> OnHideSmartOffer;
};

struct InitialOfferUI {
    static inline engine::Event<InitialOfferType> OnShowInitialOffer;
    static inline engine::Event<InitialOfferType> OnCloseInitialOffer;
    static inline engine::Event<InitialOfferType, float> OnHideInitialOffer;
};

struct SubscriptionOfferUI {
    static inline engine::Event<SubscriptionOfferType> OnShowSubscriptionOffer;
    static inline engine::Event<SubscriptionOfferType> OnCloseSubscriptionOffer;
    static inline engine::Event<SubscriptionOfferType, float> OnHideSubscriptionOffer;
};

} // namespace sequora
