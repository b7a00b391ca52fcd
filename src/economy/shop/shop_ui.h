#pragma once

#include "economy/shop/good_data.h"
#include "player/stations/mini_game_ui.h"

namespace engine {
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

class CurrencyShop;
class Shop;
struct TutorialStateSetting;

/// One category button of a shop window.
struct ShopCategoryButton {
    ShopCategories Category = ShopCategories::Scanners;
    engine::Handle<engine::Group> PanelGroup;
    engine::Handle<engine::Object> Container;
    engine::Handle<engine::Image> Outline;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Text> Text;
    /// Shows that one of UpgradedGoods can be upgraded now.
    engine::Handle<engine::Object> UpgradeArrow;
    std::vector<GoodData> UpgradedGoods;
};

/// A shop's window: the title, a button for each category with its highlight and upgrade arrow, the description of
/// the selected category, and the exit button. The shop's logic sits on the same object.
class ShopUI : public MiniGameUI {
public:
    static constexpr float AnimationTime = 0.3f;

    /// The window of a shop counter, with its Shop.
    static ShopUI& Build(engine::Object& object, ShopTypes shop);

    void UpdateCategory(ShopCategories oldCategory, ShopCategories newCategory);
    /// Outlines the tab at `position` alone: the money overlay's two tabs share one category.
    void HighlightTab(int position);
    void UpdateUpgradeArrows();
    bool IsOpenCategory(ShopCategories category) const;
    /// A tool model that the player could upgrade now, at its listed price.
    static bool CanBeUpgraded(const GoodData& good);

    Shop& Logic() const { return *_shop; }
    const engine::Handle<engine::Object>& TutorialFinger() const { return _tutorialFinger; }
    const engine::Handle<engine::Object>& TutorialFingerExit() const { return _tutorialFingerExit; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    virtual void SetupForTutorial();
    void Initialize();
    void OnUpdateTutorialState(const TutorialStateSetting& step);
    void UpdateWallet();
    int PositionOf(ShopCategories category) const;

    /// The shared parts of both windows' templates.
    struct Parts {
        engine::Object* Strip;
        engine::Text* InDevelopment;
        engine::Object* Tabs;
    };
    static Parts BuildWindow(ShopUI& ui, engine::Object& object, const ShopGoodsList& list, std::string_view exitName,
                             bool withExtraMoney);

    std::vector<ShopCategory> _categoriesList;
    engine::Handle<engine::Text> _header;
    std::string _headerCode = "Shop_Header";
    engine::Handle<engine::Text> _categoryDescription;
    std::vector<ShopCategoryButton> _categoriesButtons;
    engine::Handle<engine::Text> _inDevelopmentText;
    /// What the player holds, beside the title.
    engine::Handle<engine::Text> _softWallet;
    engine::Handle<engine::Text> _hardWallet;
    /// Asks for money as the display's plus does; a counter's window only.
    engine::Handle<engine::Button> _extraMoneyButton;
    engine::Handle<engine::Object> _tutorialFinger;
    engine::Handle<engine::Object> _tutorialFingerExit;
    engine::Handle<Shop> _shop;
};

/// The money overlay: it sells money packs over whatever the player was doing, and opens by itself whenever a
/// payment fails for lack of money.
class CurrencyShopUI final : public ShopUI {
public:
    /// With whether a failed payment or an offer opened it, rather than the currency counter.
    static inline engine::Event<bool> OnExitCurrencyShopButtonClicked;

    /// A lasting screen of the game scene.
    static CurrencyShopUI& Build(engine::Object& object);

    void Show(ResourceTypes type);
    void Hide();
    bool IsShown() const;

private:
    void OnEnable() override;
    void Start() override;
    void SetupForTutorial() override {}
    void OnExitButtonClicked() override;
    void OnEnterCurrencyShop();
    void OnNotEnoughCurrency(ResourceTypes type);

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<CurrencyShop> _currencyShop;
    bool _isOpenThroughShop = false;
};

} // namespace sequora
