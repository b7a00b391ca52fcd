#pragma once

#include "economy/shop/good_data.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

#include <array>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace sequora {

class BuyButton;

/// One card of a shop's strip: a good with its picture and rarity, its level and figures, its stock or amount, its
/// badges, the mark of the model in hand, and the buy button with the price that the card works out.
class ShopUpgradePanel final : public engine::Behaviour {
public:
    /// How many figures a card has room for.
    static constexpr int ParameterLines = 3;

    /// A model was made the one in hand.
    static inline engine::Event<ShopCategories> OnChooseTool;

    /// A card of that size; the shop places it.
    static ShopUpgradePanel& Build(engine::Object& parent, ShopPanelSizes size, engine::Vec2 extent);

    void Initialize(const GoodData& data);
    /// After a purchase or a choice: everything that the saved inventory decides.
    void UpdateInfo(const GoodData& data);
    /// Makes this model the one in hand.
    void OnChooseButtonClick();
    /// Chooses the model and shows its figures rising to the new level.
    void OnUpgrade();
    /// Covers the card while the tutorial wants only the first one.
    void LockForTutorial();

    const GoodData& Good() const { return _goodData; }
    BuyButton& Buy() const { return *_buyButton; }
    /// The price that the card hands to its button.
    const CurrencyData& ActualPrice() const { return _actualPrice; }

private:
    void OnEnable() override;
    void UpdateHeader();
    void UpdateUpgradePanel();
    void UpdateOpenDescription();
    void UpdateAmount();
    void UpdateYouHaveAmount();
    void UpdateBuyButton();
    void UpdateLock();
    void UpdateChoosenState();
    void UpdateBadges();
    void UpdateIAPState();
    void UpdateParameters();
    engine::Routine UpdateParametersAnimation();

    /// Owned, or counted as owned from the start.
    bool IsOwned() const;
    bool IsRented() const;
    int Level() const;

    engine::Handle<engine::Object> _lock;
    engine::Handle<engine::Text> _lockText;
    engine::Handle<engine::Text> _currencyName;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _desc;
    engine::Handle<engine::Image> _background;
    std::array<engine::Color, 4> _backgroundRarityColors{};
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _iconRarityBg;
    std::array<engine::Color, 4> _rarityColors{};
    engine::Handle<engine::Text> _currencyAmount;
    engine::Handle<engine::Text> _youHaveAmount;
    engine::Handle<engine::Object> _iapState;
    engine::Handle<engine::Button> _choosenButton;
    engine::Handle<engine::Object> _choosenMark;
    engine::Handle<engine::Text> _choosenText;
    engine::Handle<engine::Object> _upgradePanel;
    engine::Handle<engine::Image> _upgradeFiller;
    engine::Handle<engine::Text> _upgradeCounter;
    engine::Handle<engine::Object> _upgradeParametersPanel;
    std::array<engine::Handle<engine::Text>, ParameterLines> _parametersText;
    engine::Color _upgradeColor;
    engine::Handle<engine::Object> _parameterUpgradeArrow;
    float _arrowHeightOffset = 10;
    float _upgradeDuration = 0.6f;
    engine::Handle<engine::Text> _openUpgradeDesc;
    engine::Handle<BuyButton> _buyButton;
    engine::Handle<engine::Object> _recommendedPanel;
    engine::Handle<engine::Text> _recommendedText;
    engine::Handle<engine::Object> _profitPanel;
    engine::Handle<engine::Text> _profitText;

    GoodData _goodData;
    std::string _levelPrefix;
    CurrencyData _actualPrice;
    engine::RoutineHandle _animation;
};

} // namespace sequora
