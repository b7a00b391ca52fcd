#pragma once

#include "economy/collectables/collectable_types.h"
#include "economy/shop/shop_types.h"
#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"
#include "monetization/shop_product_names.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// How a good is bought the first time.
struct Price {
    PriceType Type = PriceType::GameCurrency;
    /// The store product of a good sold for real money.
    ShopProductNames IAPName{};
    /// What the store is asked for; the cards of money packs show it as their price.
    int IAPPrice = 0;
    CurrencyData CurrencyPrice;
    /// Ads to watch for one rent.
    int Rewarded = 0;
    ENGINE_FIELDS(Type, IAPName, IAPPrice, CurrencyPrice, Rewarded)

    bool IsIAP() const { return Type == PriceType::IAP; }
    bool IsNotIAP() const { return !IsIAP(); }
    bool IsRewarded() const { return Type == PriceType::Rewarded; }
};

/// What a good stands for.
struct Good {
    GoodTypes Type = GoodTypes::None;
    /// The slot in the saved category or stock; a weapon's is its WeaponTypes value.
    int ModelNumber = 0;
    /// Units that one purchase adds: consumables, or the soft currency of a money pack.
    int Amount = 1;
    ENGINE_FIELDS(Type, ModelNumber, Amount)
};

/// One figure that a card shows for each upgrade level.
struct UpgradeParameterData {
    /// A text key.
    std::string Name;
    /// At levels 0, 1, 2 ...
    std::vector<float> Values;
    ENGINE_FIELDS(Name, Values)

    /// The value at the level, or at the nearest level listed.
    float ValueAt(int level) const;
};

struct UpgradeData {
    /// Entry L is the price of going from level L to L + 1.
    std::vector<CurrencyData> UpgradePrices;
    std::vector<UpgradeParameterData> Parameters;
    ENGINE_FIELDS(UpgradePrices, Parameters)

    /// The listed price of the level, or of the nearest level listed; 9999 soft currency if none is.
    CurrencyData GetPriceForLevel(int level) const;
};

/// Something that the shop sells.
struct GoodData {
    /// Unique among the goods; how the shop's lists name it.
    std::string Id;
    ShopCategories Category = ShopCategories::Scanners;
    ShopPanelSizes PanelSize = ShopPanelSizes::Default;
    CollectableRarity Rarity = CollectableRarity::Default;
    /// Text keys.
    std::string Name;
    std::string Desc;
    /// The card's picture.
    std::string Icon;
    sequora::Price Price;
    sequora::Good Good;
    UpgradeData Upgrade;
    /// The model counts as owned without a first purchase.
    bool OpenFromStart = false;
    bool CanBeChoosen = false;
    bool IsRecommended = false;
    bool HasSaleProfit = false;
    int ProfitPercent = 0;
    /// The days of one rent, for a weapon that is rented by watching ads.
    int RentLength = 0;
    ENGINE_FIELDS(Id, Category, PanelSize, Rarity, Name, Desc, Icon, Price, Good, Upgrade, OpenFromStart, CanBeChoosen,
                  IsRecommended, HasSaleProfit, ProfitPercent, RentLength)

    std::string GetName() const;
    std::string GetDescription() const;
    /// Tools and weapons, which have models and levels.
    bool IsUpgradable() const;
    /// Sprays and syringes; vaccines are not.
    bool IsConsumable() const;

    bool operator==(const GoodData& other) const { return Id == other.Id; }
};

/// One category button of a shop window.
struct ShopCategory {
    ShopCategories Category = ShopCategories::Scanners;
    /// A text key for the button.
    std::string LocalizationCode;
    ENGINE_FIELDS(Category, LocalizationCode)
};

/// The goods of one shop, and its categories in button order.
struct ShopGoodsList {
    std::vector<ShopCategory> Categories;
    /// Ids of GoodsSettings' goods, in the order of the strip.
    std::vector<std::string> Goods;
    ENGINE_FIELDS(Categories, Goods)
};

/// The money packs that the currency shop offers after so many packs have been bought.
struct CurrencyShopGoodsPresetData {
    std::vector<std::string> Goods;
    ENGINE_FIELDS(Goods)
};

/// settings/economy/goods.json: every good, and what each shop sells.
struct GoodsSettings {
    std::vector<GoodData> Goods;
    ShopGoodsList ToolsShop;
    ShopGoodsList ConsumablesShop;
    /// The soft-currency tab first, then the hard-currency one.
    ShopGoodsList CurrencyShop;
    /// Preset i is offered after i money packs.
    std::vector<CurrencyShopGoodsPresetData> CurrencyPresets;
    ENGINE_FIELDS(Goods, ToolsShop, ConsumablesShop, CurrencyShop, CurrencyPresets)

    static const GoodsSettings& Load();
    void Check(const engine::JsonIn& in) const;

    const GoodData& Get(std::string_view id) const;
    std::vector<GoodData> GoodsOf(const std::vector<std::string>& ids) const;
    const ShopGoodsList& ListOf(ShopTypes shop) const;
};

} // namespace sequora
