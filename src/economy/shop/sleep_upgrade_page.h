#pragma once

#include "economy/shop/good_data.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <functional>

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

class BuyButton;

/// A card of the sleep screen's upgrade page: one tool or weapon, its level and figures, and the price of its next
/// level.
class SleepUpgradePanel final : public engine::Behaviour {
public:
    static constexpr int ParameterLines = 3;

    static SleepUpgradePanel& Build(engine::Object& parent, int number);

    void Initialize(const GoodData& good);
    /// The card stays, but its button is locked.
    void Block();
    void Unblock();
    const GoodData& Good() const { return _goodData; }
    BuyButton& Buy() const { return *_buyButton; }

private:
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Object> _upgradePanel;
    engine::Handle<engine::Image> _upgradeFiller;
    engine::Handle<engine::Text> _upgradeCounter;
    engine::Handle<engine::Object> _upgradeParametersPanel;
    std::array<engine::Handle<engine::Text>, ParameterLines> _parametersText;
    engine::Handle<engine::Object> _upgradeArrow;
    engine::Handle<BuyButton> _buyButton;
    GoodData _goodData;
    std::string _levelPrefix;
    CurrencyData _actualPrice;
};

/// After waking: the tool and weapon upgrades that the player can pay for now, bought from the bed. The page
/// refreshes after every purchase and closes itself when nothing affordable is left.
class SleepUpgradePage final : public engine::Behaviour {
public:
    static constexpr int MaxUpgradePanels = 6;

    /// After a purchase on this page.
    static inline engine::Event<const GoodData&, CurrencyData> OnUpgrade;

    /// Over the sleep screen; `exit` leaves the bed.
    static SleepUpgradePage& Build(engine::Object& screen, std::function<void()> exit);

    bool HaveSomethingToUpgrade() const;
    static bool CanBeUpgraded(const GoodData& good);
    /// Shows the page when something can be bought, and answers whether it did.
    bool TryToOpen();
    void FillUpgradeWindow(bool firstTime);
    bool IsOpen() const { return _isOpen; }

private:
    void OnEnable() override;
    void OnBuyButtonClick(const GoodData& good, CurrencyData price, bool isUpgrade);
    void Exit();

    engine::Handle<engine::Group> _upgradePanelGroup;
    std::vector<engine::Handle<SleepUpgradePanel>> _upgradePanels;
    std::vector<GoodData> _goods;
    engine::Handle<engine::Button> _exitUpgradeButton;
    std::vector<GoodData> _availableGoodsList;
    std::function<void()> _exit;
    bool _isOpen = false;
    bool _isExiting = false;
};

} // namespace sequora
