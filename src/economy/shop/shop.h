#pragma once

#include "economy/shop/good_data.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <functional>

namespace engine {
class JsonIn;
class Text;
} // namespace engine

namespace sequora {

class RewardedButtonPanel;
class ShopUI;
class ShopUpgradePanel;
struct SaveData;
struct TutorialStateSetting;

/// settings/economy/shop_panels.json: the sizes of the cards and the gaps of the strip, in canvas units.
struct ShopPanelSettings {
    /// By ShopPanelSizes.
    std::array<engine::Vec2, 3> Sizes{engine::Vec2{200, 220}, engine::Vec2{267, 460}, engine::Vec2{283, 485}};
    float StartOffset = 67;
    float FinishOffset = 67;
    float BetweenOffset = 7;
    /// A small card's distance from the strip's middle line, beyond half its height.
    float HeightOffsetBetweenSmall = 67;
    ENGINE_FIELDS(Sizes, StartOffset, FinishOffset, BetweenOffset, HeightOffsetBetweenSmall)

    static const ShopPanelSettings& Load();
    void Check(const engine::JsonIn& in) const;

    engine::Vec2 SizeOf(ShopPanelSizes size) const { return Sizes.at(static_cast<std::size_t>(size)); }
};

/// Where the cards of a strip go: centres from the strip's left end and its middle line, and the strip's width.
struct StripLayout {
    std::vector<engine::Vec2> Positions;
    float Width = 0;
};
/// Big and Default cards stand in a row; Small ones stack in pairs, one above and one below the middle line.
StripLayout LayOutStrip(const std::vector<ShopPanelSizes>& sizes, const ShopPanelSettings& settings);

/// The logic of a shop window: the strip of cards of the selected category, the clicks of their buy buttons, the
/// payment, and what a purchase changes in the saved inventory and the wallet.
class Shop : public engine::Behaviour {
public:
    /// An owned tool or weapon model gained a level; with the last price paid in this shop.
    static inline engine::Event<const GoodData&, CurrencyData> OnUpgrade;
    /// A new model, consumables or a money pack were bought.
    static inline engine::Event<const GoodData&, CurrencyData> OnBuy;
    static inline engine::Event<> OnUpdateRentRewarded;
    /// A payment failed for lack of that currency.
    static inline engine::Event<ResourceTypes> OnNotEnoughCurrency;

    /// On the window's object, which ShopUI::Build has made. `strip` holds the cards.
    static Shop& Build(engine::Object& object, ShopUI& ui, engine::Object& strip, engine::Text& inDevelopment,
                       const ShopGoodsList& list, RewardedButtonPanel& freeMoney);

    void ChangeCategory(ShopCategories category);
    /// A category button of the window, by its position.
    void OnCategoryButtonClick(int buttonNum);
    virtual void OnBuyClick(const GoodData& good, CurrencyData price, bool isUpgrade);
    /// Applies the purchase of the good of the click being handled.
    virtual void SuccessfulBuy();
    void UpdateGoodPanels();
    /// The position of the good's card, or -1.
    int GetSortNumber(const GoodData& good) const;

    ShopCategories Category() const { return _category; }
    const std::vector<engine::Handle<ShopUpgradePanel>>& Panels() const { return _activePanels; }
    const std::vector<GoodData>& ActiveGoods() const { return _activeGoods; }

protected:
    void Start() override;
    void OnEnable() override;
    virtual void UpdateActiveGoods();
    virtual void SetupForTutorial();
    virtual void OnUpdateTutorialState(const TutorialStateSetting& step);
    void SpawnGoodsPanels();
    void OnLoadSave(SaveData& data);

    void Dispatch(const GoodData& good, CurrencyData price, bool isUpgrade);
    void OnBuyClickGameCurrency(CurrencyData price, bool isUpgrade);
    void OnBuyClickIAP(const GoodData& good);
    void OnBuyClickRewarded(const GoodData& good);
    void OnSuccessfulRentRewarded(const GoodData& good);
    void CheckLockPanelsForTutorial();
    /// Offers the free money of a rewarded ad, unless it is offered already.
    void OfferFreeMoney();
    void AddFreeMoney();

    std::vector<ShopCategory> _categoriesList;
    engine::Handle<ShopUI> _ui;
    std::vector<GoodData> _goods;
    engine::Handle<engine::Object> _panelsContainer;
    engine::Handle<engine::Text> _inDevelopmentText;
    engine::Handle<engine::Object> _tutorialFinger;
    engine::Handle<engine::Object> _tutorialFingerExitButton;
    engine::Handle<RewardedButtonPanel> _rewardedPanelMoney;

    ShopCategories _category = ShopCategories::Scanners;
    std::vector<engine::Handle<ShopUpgradePanel>> _activePanels;
    std::vector<GoodData> _activeGoods;
    GoodData _currentBuyedGood;
    CurrencyData _lastBuyedPrice;
    bool _isCurrencyShopOpen = false;
};

/// The money overlay's shop: its goods are the preset for the money packs already bought, and it takes buy clicks
/// only while the overlay is open.
/// It raises CurrencyShopEvents as the overlay opens and closes.
class CurrencyShop final : public Shop {
public:
    static CurrencyShop& Build(engine::Object& object, ShopUI& ui, engine::Object& strip, engine::Text& inDevelopment,
                               const ShopGoodsList& list, std::vector<CurrencyShopGoodsPresetData> presets);

    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    void OnBuyClick(const GoodData& good, CurrencyData price, bool isUpgrade) override;
    void SuccessfulBuy() override;

private:
    void Start() override;
    void UpdateActiveGoods() override;
    void SetupForTutorial() override {}
    void OnUpdateTutorialState(const TutorialStateSetting&) override {}
    void ShowCards(bool isShown);

    std::vector<CurrencyShopGoodsPresetData> _presets;
    bool _isOpen = false;
};

} // namespace sequora
