/*
 * Describes what each family of offers sells and, for the special ones, when it may be shown.
 * Every family has a record for one offer and a list that loads itself, checks itself and, except
 * for subscriptions, finds an offer by type. The managers keep pointers to the lists and to single
 * records in them, so a loaded list has to stay in place and unchanged while they run.
 */
#pragma once

#include "engine/core/fields.h"
#include "monetization/offer_types.h"
#include "monetization/shop_product_names.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

// How each offer is described, and the lists of them in settings/monetization/offers/. The lists of special,
// starter, initial and subscription offers hold one entry for each type, in the order of the type.

namespace sequora {

// Besides the contents it carries the rules for showing, which SpecialOffers::IsReadyToShowOffer
// reads only when it is called with checks.
struct SpecialOfferDataObject {
    SpecialOfferType Type = SpecialOfferType::RemoveAds;
    std::string NameCode;
    std::string DescCode;
    ShopProductNames InAppProductName = ShopProductNames::RemoveAds;
    /// Dollars, as booked with the purchase.
    float Price = 0;
    int GameCurrencyBonus = 0;
    std::vector<std::string> BonusesDescriptionsCode;
    /// An amount for each bonus line; it may be shorter.
    std::vector<int> Counts;
    bool HasCooldown = false;
    // Ignored unless HasCooldown is set. Counted in the units of Time::Now from the last showing
    // of this type: with 60, an offer shown at 100 may return at 160.
    int Cooldown = 0;
    // Skips the gap kept between special offers, while the offer's own cooldown still holds.
    bool IgnoreOverallCooldown = false;
    // The record of what was shown lives in the manager and not in the save.
    bool ShowOnlyOncePerSession = false;
    bool HasSale = false;
    int SalePercent = 50;
    ENGINE_FIELDS(Type, NameCode, DescCode, InAppProductName, Price, GameCurrencyBonus, BonusesDescriptionsCode, Counts,
                  HasCooldown, Cooldown, IgnoreOverallCooldown, ShowOnlyOncePerSession, HasSale, SalePercent)
};

struct StarterOfferDataObject {
    StarterOfferType Type = StarterOfferType::Money1;
    std::string NameCode;
    std::string DescCode;
    std::string Icon;
    ShopProductNames InAppProductName = ShopProductNames::StarterMoney1;
    // Also a limit on who sees the offer: it is eligible only while the player's revenue is at
    // most three times this price.
    float Price = 0;
    // For the money offers this is a threshold too, since they are eligible only for a player who
    // has less soft currency than the bonus.
    int GameCurrencyBonus = 0;
    std::vector<std::string> BonusesDescriptionsCode;
    std::vector<int> Counts;
    ENGINE_FIELDS(Type, NameCode, DescCode, Icon, InAppProductName, Price, GameCurrencyBonus, BonusesDescriptionsCode,
                  Counts)
};

// The type is not an index here, because the smart list may leave types out or hold them in
// another order.
struct SmartOfferDataObject {
    SmartOfferType Type = SmartOfferType::Smart_Offer_Start_1;
    std::string NameCode;
    std::string Icon;
    ShopProductNames InAppProductName = ShopProductNames::Money1;
    float Price = 0;
    std::vector<int> Counts;
    int GameCurrencyBonus = 0;
    int HardCurrencyBonus = 0;
    std::vector<std::string> BonusesDescriptionsCode;
    ENGINE_FIELDS(Type, NameCode, Icon, InAppProductName, Price, Counts, GameCurrencyBonus, HardCurrencyBonus,
                  BonusesDescriptionsCode)
};

struct InitialOfferDataObject {
    InitialOfferType Type = InitialOfferType::Premium;
    std::string NameCode;
    std::string DescCode;
    ShopProductNames InAppProductName = ShopProductNames::InitialOfferPremium;
    float Price = 0;
    int GameCurrencyBonus = 0;
    std::vector<std::string> BonusesDescriptionsCode;
    std::vector<int> Counts;
    ENGINE_FIELDS(Type, NameCode, DescCode, InAppProductName, Price, GameCurrencyBonus, BonusesDescriptionsCode, Counts)
};

struct SubscriptionOfferDataObject {
    SubscriptionOfferType Type = SubscriptionOfferType::Premium;
    std::string NameCode;
    std::string DescCode;
    ShopProductNames InAppProductName = ShopProductNames::Subscription;
    float Price = 0;
    std::vector<std::string> BonusesDescriptionsCode;
    std::vector<int> Counts;
    int SkipAdsBonus = 0;
    /// How long one purchase lasts.
    int Days = 7;
    ENGINE_FIELDS(Type, NameCode, DescCode, InAppProductName, Price, BonusesDescriptionsCode, Counts, SkipAdsBonus,
                  Days)
};

struct SpecialOffersList {
    std::vector<SpecialOfferDataObject> SpecialOffers;
    ENGINE_FIELDS(SpecialOffers)
    static const SpecialOffersList& Load();
    // Null when no entry has that type; otherwise it points into SpecialOffers.
    const SpecialOfferDataObject* GetOffer(SpecialOfferType type) const;
    void Check(const engine::JsonIn& in) const;
};

struct StarterOffersList {
    std::vector<StarterOfferDataObject> StarterOffers;
    ENGINE_FIELDS(StarterOffers)
    static const StarterOffersList& Load();
    const StarterOfferDataObject* GetOffer(StarterOfferType type) const;
    void Check(const engine::JsonIn& in) const;
};

struct SmartOffersList {
    std::vector<SmartOfferDataObject> SmartOffers;
    ENGINE_FIELDS(SmartOffers)
    static const SmartOffersList& Load();
    /// The first of the list when none is of that type.
    const SmartOfferDataObject& GetOffer(SmartOfferType type) const;
    // Asks only for a list that is not empty, which the fallback of GetOffer needs.
    void Check(const engine::JsonIn& in) const;
};

struct InitialOffersList {
    std::vector<InitialOfferDataObject> InitialOffers;
    ENGINE_FIELDS(InitialOffers)
    static const InitialOffersList& Load();
    const InitialOfferDataObject* GetOffer(InitialOfferType type) const;
    void Check(const engine::JsonIn& in) const;
};

// Has no lookup of its own: SubscriptionOffer indexes the list directly by type, which works
// because Check insists on the order.
struct SubscriptionOffersList {
    std::vector<SubscriptionOfferDataObject> SubscriptionOffers;
    ENGINE_FIELDS(SubscriptionOffers)
    static const SubscriptionOffersList& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora
