#pragma once

#include "combat/weapon_types.h"
#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"
#include "foundation/singleton_behaviour.h"
#include "monetization/offer_types.h"
#include "monetization/shop_product_names.h"
#include "monetization/skip_ads_save_data.h"
#include "player/tools/tool_types.h"

#include <functional>
#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

struct SaveData;

/// settings/monetization/iap.json: the paying segments, and the coefficient of in-game prices.
struct InAppSettings {
    float WhaleAverageRevenue = 5;
    int MinimumDolphinIAPCount = 1;
    /// A negative value makes every player who has not paid a dolphin.
    float AverageWatchOfferTimeDolphin = 4;
    /// In percent.
    float RemotePriceCoefficient = 100;
    ENGINE_FIELDS(WhaleAverageRevenue, MinimumDolphinIAPCount, AverageWatchOfferTimeDolphin, RemotePriceCoefficient)

    void Check(const engine::JsonIn& in) const;
};

/// Why ads are off, as bits for the ads; rewarded ads are offered whatever the reason.
enum class NoAdsReason { Debug = 2, Iap = 4, Reward = 8, Subscription = 16 };

/// Sells products and grants what they give: a purchase goes through the store, is counted, then granted, then
/// announced. It also keeps the player's paying segment and switches the subscription on and off.
class IAP final : public SingletonBehaviourDontDestroy<IAP> {
public:
    /// After every completed purchase, with its currency, price, item type, item id and cart type.
    static inline engine::Event<const std::string&, float, const std::string&, const std::string&, const std::string&>
        OnInApp;
    static inline engine::Event<> OnBuyInfiniteUV;
    static inline engine::Event<> OnBuyArmor;
    static inline engine::Event<> OnBuyCampAutoResources;
    /// A tool model was opened, or consumables were added.
    static inline engine::Event<ToolTypes> OnBuyTools;
    static inline engine::Event<WeaponTypes> OnBuyWeapon;
    static inline engine::Event<float> OnBuySubscription;
    static inline engine::Event<float> OnBuyInitialOfferBoosterEnergy;

    static IAP& Build(engine::Object& object);

    /// Asks the store for the product; once it is bought, counts it, runs `onSuccess`, and announces it. A
    /// cancelled or failed purchase does nothing.
    void MakePurchase(ShopProductNames product, int price, std::function<void()> onSuccess);
    /// The store's text for the price.
    static std::string PriceText(ShopProductNames product, int price);
    static bool IsStoreAvailable();

    // The offer grants: each saves at its end.
    void OnBuyInitialOffer(InitialOfferType type);
    void OnBuySpecialOffer(SpecialOfferType type);
    void OnBuyStarterOffer(StarterOfferType type);
    void OnBuySmartOffer(SmartOfferType type);
    void OnBuySubscriptionOffer(SubscriptionOfferType type);
    void OnBuySkipAdsSpecialOffer(SkipAdsTypes type);
    void EnableSubscription();
    void DisableSubscription();

    // The shared grants, which never save.
    static void BuyWeapon(WeaponTypes type);
    static void AddConsumable(ToolTypes type, int amount);
    static void OpenTool(ToolTypes type, int modelNumber);
    static void AddSkipAds(int amount);

    /// A soft price, rounded up to a multiple of 5, less 1; a hard price as it is.
    CurrencyData GetActualPrice(CurrencyData price) const;
    void RecalculatePayBehaviour();

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void CheckDailySubscriptionRewards();

    InAppSettings _settings;
    bool _hasStartedRun = false;
};

} // namespace sequora
