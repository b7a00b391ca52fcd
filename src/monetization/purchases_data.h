#pragma once

#include "engine/core/calendar.h"
#include "engine/core/fields.h"
#include "monetization/offer_types.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sequora {

/// How much a player pays.
enum class PlayerPayingBehaviourTypes { Fry, Dolphin, Whale };

/// The last smart offer shown, from which the next one is chosen.
struct SmartOfferShowResult {
    SmartOfferType ShowedType = SmartOfferType::Smart_Offer_Start_1;
    bool IsPurchased = false;
    ENGINE_FIELDS(ShowedType, IsPurchased)

    /// "Smart_Offer_Low_1: False"
    std::string Debug() const;
};

/// What the player has bought. The arrays are indexed by offer type and leave room for new offers; one that was
/// saved shorter is filled up with zeros as it is read.
struct PurchasesData {
    static constexpr int SpecialOffersCount = 32;
    static constexpr int SmartOffersCount = 32;
    static constexpr int StarterOffersCount = 48;
    static constexpr int InitialOffersCount = 8;

    /// How often each was bought.
    std::array<int, SpecialOffersCount> SpecialOffers{};
    /// 1 for each that was bought, as in SmartOffers and InitialOffers.
    std::array<int, StarterOffersCount> StarterOffers{};
    /// One lower for each refusal.
    std::array<int, StarterOffersCount> StarterOffersRejects{};
    std::array<int, SmartOffersCount> SmartOffers{};
    std::array<int, InitialOffersCount> InitialOffers{};
    /// The last few, oldest first.
    std::vector<StarterOfferType> LastShowedStarterOffers;
    std::optional<SmartOfferShowResult> SmartOfferResult;
    PlayerPayingBehaviourTypes Type = PlayerPayingBehaviourTypes::Fry;
    /// Money packs bought.
    int MoneyIAPAmount = 0;
    bool IsSubsctiptionActive = false;
    /// UTC.
    engine::DateTime LastSubsctiptionBonusDate = engine::Calendar::UtcNow();
    /// The camp's stores refill themselves.
    bool AutoResourceCampMode = false;
    ENGINE_FIELDS(SpecialOffers, StarterOffers, StarterOffersRejects, SmartOffers, InitialOffers,
                  LastShowedStarterOffers, SmartOfferResult, Type, MoneyIAPAmount, IsSubsctiptionActive,
                  LastSubsctiptionBonusDate, AutoResourceCampMode)

    bool IsSpecialOfferBuyed(SpecialOfferType type) const;

    void OnBuySpecialOffer(SpecialOfferType type);
    void OnBuyStarterOffer(StarterOfferType type);
    void OnBuySmartOffer(SmartOfferType type);
    void OnShowStarterOffer(StarterOfferType type);
    void OnCloseSmartOffer(SmartOfferType type) { SmartOfferResult = SmartOfferShowResult{type, false}; }
};

} // namespace sequora
