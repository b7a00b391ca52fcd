/*
 * Reads the catalogue of goods, checks it and answers lookups by id. Check reports settings that
 * would break what the shop code relies on, such as duplicate ids, missing level prices or shop
 * lists that name unknown goods. Get finds one good, and GoodsOf builds on it to turn a shop's id
 * list into goods. The category tests on GoodData decide both which checks apply and, in Shop,
 * what a purchase changes.
 */
#include "economy/shop/good_data.h"

#include "engine/core/fault.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/localization.h"
#include "engine/storage/settings.h"
#include "foundation/global_constants.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace sequora {
namespace {

/// What a level costs when a good lists no prices: more than anyone holds.
constexpr int UnpricedUpgrade = 9999;
/// One price for each level below the highest, and one value for each level.
constexpr int UpgradePriceCount = GlobalConstants::NewToolsMaxUpgradeLevel;
// Levels run from 0 to the highest, so there is one more value than there are steps between
// levels: a highest level of 3 would need 3 prices and 4 values.
constexpr int ParameterValueCount = GlobalConstants::NewToolsMaxUpgradeLevel + 1;
/// A card has room for so many parameter lines.
constexpr int MaxParameters = 3;

bool IsSoftGamePrice(const CurrencyData& price) {
    return price.IsGameCurrency() && price.CurrencyType == ResourceTypes::SoftCurrency;
}

void CheckList(const JsonIn& in, const GoodsSettings& settings, const std::vector<std::string>& ids,
               std::string_view field) {
    for (const std::string& id : ids)
        in.Require(std::ranges::any_of(settings.Goods, [&](const GoodData& good) { return good.Id == id; }), field,
                   Format("names no good {0}", id));
}

} // namespace

float UpgradeParameterData::ValueAt(int level) const { return Values.empty() ? 0 : ClampedAt(Values, level); }

CurrencyData UpgradeData::GetPriceForLevel(int level) const {
    if (UpgradePrices.empty()) return CurrencyData::Soft(UnpricedUpgrade);
    return ClampedAt(UpgradePrices, level);
}

std::string GoodData::GetName() const { return Localize(Name); }

std::string GoodData::GetDescription() const { return Localize(Desc); }

// Relies on the enum order: every category up to and including Weapons counts as upgradable, so a
// new category placed before Weapons would need level prices and a saved model slot.
bool GoodData::IsUpgradable() const { return Category <= ShopCategories::Weapons; }

bool GoodData::IsConsumable() const {
    return Category == ShopCategories::Sprays || Category == ShopCategories::Syringes;
}

const GoodsSettings& GoodsSettings::Load() { return LoadSettings<GoodsSettings>("economy/goods"); }

void GoodsSettings::Check(const JsonIn& in) const {
    std::set<std::string> ids;
    for (const GoodData& good : Goods) {
        const std::string at = Format("Goods.{0}", good.Id);
        // insert gives false for an id already in the set; a second entry could never be reached
        // by id, since Get returns the first match.
        in.Require(ids.insert(good.Id).second, at, "is listed twice");
        in.Require(good.Good.ModelNumber >= 0 && good.Good.ModelNumber < 16, at + ".Good.ModelNumber",
                   "must be 0 to 15");
        // Tested only when the good is bought with game currency, as Dispatch takes none for a
        // first purchase of another type. An amount of 125 passes; 127 leaves a remainder of 2 and
        // is reported.
        if (IsSoftGamePrice(good.Price.CurrencyPrice) && good.Price.Type == PriceType::GameCurrency)
            in.Require(good.Price.CurrencyPrice.Amount % 5 == 0, at + ".Price", "a soft price is a multiple of 5");
        // The shop charges for these and grants nothing.
        in.Require(good.Category != ShopCategories::Vaccines, at + ".Category", "the shop sells no vaccines");
        // Shop::SuccessfulBuy adds money by Good.Type and not by Category, so a mismatch would
        // take the payment without filling the wallet.
        in.Require(good.Category != ShopCategories::Money || good.Good.Type == GoodTypes::GameCurrency,
                   at + ".Good.Type", "a money pack is GameCurrency");
        in.Require(!good.Price.IsRewarded() ||
                       (good.Category == ShopCategories::Weapons && good.RentLength > 0 && good.Price.Rewarded > 0),
                   at + ".Price", "only a weapon is rented, for some ads and days");
        in.Require(good.Category >= ShopCategories::Weapons ||
                       good.Good.ModelNumber != GlobalConstants::IAPModelNumber || good.Price.IsIAP(),
                   at + ".Good.ModelNumber", "a tool's model 1 is sold in the store");
        if (!good.IsUpgradable()) continue;
        // The count must be exact because GetPriceForLevel clamps: a list that is too short would
        // quietly repeat its last price.
        in.Require(std::ssize(good.Upgrade.UpgradePrices) == UpgradePriceCount, at + ".Upgrade.UpgradePrices",
                   Format("needs {0} prices", UpgradePriceCount));
        for (const CurrencyData& price : good.Upgrade.UpgradePrices)
            if (IsSoftGamePrice(price))
                in.Require(price.Amount % 5 == 0, at + ".Upgrade.UpgradePrices", "a soft price is a multiple of 5");
        in.Require(std::ssize(good.Upgrade.Parameters) <= MaxParameters, at + ".Upgrade.Parameters",
                   Format("a card shows at most {0}", MaxParameters));
        for (const UpgradeParameterData& parameter : good.Upgrade.Parameters)
            in.Require(std::ssize(parameter.Values) == ParameterValueCount, at + ".Upgrade.Parameters",
                       Format("{0} needs {1} values", parameter.Name, ParameterValueCount));
    }
    CheckList(in, *this, ToolsShop.Goods, "ToolsShop.Goods");
    CheckList(in, *this, ConsumablesShop.Goods, "ConsumablesShop.Goods");
    in.Require(!CurrencyPresets.empty(), "CurrencyPresets", "needs at least one preset");
    // The currency shop takes its cards from the presets and not from CurrencyShop.Goods, so the
    // presets are what is checked.
    for (const CurrencyShopGoodsPresetData& preset : CurrencyPresets)
        CheckList(in, *this, preset.Goods, "CurrencyPresets");
    in.Require(std::ssize(CurrencyShop.Categories) == 2, "CurrencyShop.Categories",
               "needs a soft-currency tab and a hard-currency tab");
}

// Scans in list order and throws FatalError for an unknown id. The reference points into Goods and
// is valid only while that vector is unchanged.
const GoodData& GoodsSettings::Get(std::string_view id) const {
    const auto found = std::ranges::find(Goods, id, &GoodData::Id);
    if (found == Goods.end()) throw FatalError(Format("No good {0}", id));
    return *found;
}

std::vector<GoodData> GoodsSettings::GoodsOf(const std::vector<std::string>& ids) const {
    std::vector<GoodData> goods;
    for (const std::string& id : ids) goods.push_back(Get(id));
    return goods;
}

const ShopGoodsList& GoodsSettings::ListOf(ShopTypes shop) const {
    switch (shop) {
    case ShopTypes::Tools: return ToolsShop;
    case ShopTypes::Consumables: return ConsumablesShop;
    case ShopTypes::Currency: break;
    }
    return CurrencyShop;
}

} // namespace sequora
