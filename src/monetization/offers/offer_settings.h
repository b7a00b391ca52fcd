#pragma once

#include "engine/core/fields.h"
#include "monetization/offer_types.h"

#include <vector>

namespace engine {
class JsonIn;
}

// When each family of offers comes up: settings/monetization/offers/*_settings.json. Times are seconds of game
// time unless a field says otherwise.

namespace sequora {

/// settings/monetization/offers/prompts.json: whether offers and the idle ad break come up by themselves. What the
/// player asks for, from a button or a pickup, comes up either way.
struct OfferPromptsSO {
    bool IsPromptingEnabled = true;
    ENGINE_FIELDS(IsPromptingEnabled)

    static const OfferPromptsSO& Load();
    static bool IsPrompting() { return Load().IsPromptingEnabled; }
};

struct SpecialOfferSettings {
    /// After the saved game is loaded, before the ad-free player is offered supplies.
    float DelayToShowSpecialOfferOnStart = 2;
    /// Real time after an interstitial, before the ads removal is offered.
    float DelayToShowRemoveAdsOffer = 2;
    /// Every X-th interstitial, counted from the first; below 1 counts as 1.
    int RemoveAdsOfferEveryXAds = 3;
    /// Every X-th full recharge of the ultraviolet lamp; below 1 counts as 1.
    int InfiniteUVStaminaEveryXEmptyState = 1;
    /// Between two showings of the ads removal, for offers that do not ignore it.
    int CooldownBetweenSpecialOffers = 60;
    ENGINE_FIELDS(DelayToShowSpecialOfferOnStart, DelayToShowRemoveAdsOffer, RemoveAdsOfferEveryXAds,
                  InfiniteUVStaminaEveryXEmptyState, CooldownBetweenSpecialOffers)

    static const SpecialOfferSettings& Load();
    void Check(const engine::JsonIn& in) const;
    int RemoveAdsEvery() const;
    int InfiniteUVEvery() const;
};

struct StarterOfferSettings {
    float DelayToShowStarterOffer = 3;
    /// For each money offer, Money1 to Money5: at or below this much soft currency it is the player's hint.
    std::vector<int> MinCurrencyToShowStarterCurrencies;
    /// For each money offer: the seconds of play that must be exceeded before it is offered.
    std::vector<int> MinPlaytimeToShowStarterCurrencies;
    ENGINE_FIELDS(DelayToShowStarterOffer, MinCurrencyToShowStarterCurrencies, MinPlaytimeToShowStarterCurrencies)

    static const StarterOfferSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// Which smart offer follows one that was shown, by whether it was bought.
struct SmartOfferConditionSetting {
    SmartOfferType Type = SmartOfferType::Smart_Offer_Start_1;
    SmartOfferType NextTypeOnYes = SmartOfferType::Smart_Offer_Start_1;
    SmartOfferType NextTypeOnNo = SmartOfferType::Smart_Offer_Start_1;
    ENGINE_FIELDS(Type, NextTypeOnYes, NextTypeOnNo)

    bool IsShowed(SmartOfferType type) const { return Type == type; }
    SmartOfferType GetType(bool previousOfferWasPurchased) const {
        return previousOfferWasPurchased ? NextTypeOnYes : NextTypeOnNo;
    }
};

struct SmartOfferShowResult;

struct SmartOfferSettings {
    float DelayToShowSmartOffer = 2;
    /// Seconds of play in all.
    int StartPlaytimeToShow = 600;
    /// Only every N-th exit from a shop may bring an offer; below 1 counts as 1.
    int CallToShowEveryNShopExit = 2;
    /// Between two offers that the game brings up itself.
    int Cooldown = 600;
    /// How often the cheapest follow-ups are left out for a player who has spent little.
    float ChanceToShowStarterOffer = 0.8f;
    /// Dollars spent up to which they are left out.
    float RevenueLimitToShowOnlySmart = 10;
    std::vector<SmartOfferConditionSetting> Conditions;
    ENGINE_FIELDS(DelayToShowSmartOffer, StartPlaytimeToShow, CallToShowEveryNShopExit, Cooldown,
                  ChanceToShowStarterOffer, RevenueLimitToShowOnlySmart, Conditions)

    static const SmartOfferSettings& Load();
    void Check(const engine::JsonIn& in) const;
    int ShowEveryNShopExit() const;
    /// The offer after the last answer: the first after none, or after one without a row.
    SmartOfferType GetNextOffer(const SmartOfferShowResult* result) const;
};

struct InitialOfferSettings {
    float DelayToShowInitialOfferOnStart = 1.5f;
    ENGINE_FIELDS(DelayToShowInitialOfferOnStart)

    static const InitialOfferSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

struct SubscriptionOfferSettings {
    float DelayToShowSubscriptionOfferOnStart = 1.5f;
    ENGINE_FIELDS(DelayToShowSubscriptionOfferOnStart)

    static const SubscriptionOfferSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// How the popup button comes and goes: settings/monetization/offers/popup_button.json.
struct OfferPopupSettings {
    /// The fade in and out.
    float ShowTime = 0.3f;
    /// Real time after a press before the button comes back.
    float RecallCooldown = 90;
    ENGINE_FIELDS(ShowTime, RecallCooldown)

    static const OfferPopupSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
