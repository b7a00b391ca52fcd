#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"
#include "foundation/money/currency_data.h"
#include "player/stations/mini_games.h"

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

class CurrencyShopUI;
struct SaveData;
struct TutorialStateSetting;

/// A counter of one currency on the HUD. It follows the wallet: on a change the number pops and counts to the
/// new amount. Its extra button opens the currency shop on the counter's own tab.
class ResourcePanel : public engine::Behaviour {
public:
    /// The count's length, in seconds.
    static constexpr float AnimationTime = 0.3f;
    /// How often the extra button looks at whether it may show, in seconds.
    static constexpr float UpdateButtonCooldown = 5;

    /// "250 $" for money; the hard currency has no sign.
    static std::string FormatAmount(ResourceTypes type, float value);

    ResourceTypes Type() const { return _type; }
    const std::string& ShownText() const;
    /// The number the counter settled on last, or -1 before the first change.
    float LastValue() const { return _lastValue; }

    void Show();
    void Hide();

protected:
    void OnEnable() override;
    void Start() override;

    virtual void OnResourceChanged(ResourceTypes kind, float value);
    virtual void UpdateValue(float value);
    /// Whether the extra button may show now.
    virtual bool IsExtraButtonAllowed() const = 0;
    virtual void OnExtraButtonClicked() = 0;

    void OnLoadingScene(SaveData& data);
    void ShowAmount(float value);
    void UpdateExtraMoneyButtonState();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _amountText;
    engine::Handle<engine::Button> _extraMoneyButton;
    engine::Handle<CurrencyShopUI> _currencyShop;
    engine::Color _positiveColor;
    engine::Color _negativeColor;
    ResourceTypes _type = ResourceTypes::SoftCurrency;
    float _lastValue = -1;
    /// The amount of the last change reported, which the counter is on its way to.
    float _reportedValue = -1;

    template <class Panel>
    static Panel& BuildPanel(engine::Object& object, ResourceTypes type, engine::Handle<CurrencyShopUI> currencyShop);
};

/// Money, always in view. Its extra button hides while the tutorial runs.
class MoneyResourcePanel final : public ResourcePanel {
public:
    static inline engine::Event<> OnExtraMoneyButtonClicked;

    static MoneyResourcePanel& Build(engine::Object& object, engine::Handle<CurrencyShopUI> currencyShop);

private:
    void OnEnable() override;
    bool IsExtraButtonAllowed() const override { return !_isTutorial; }
    void OnExtraButtonClicked() override;

    bool _isTutorial = false;
    /// A special offer came up while the plus was being answered.
    bool _isOfferShown = false;
};

/// The hard currency, in view after a change for a while, and for as long as a shop is open.
class HardCurrencyResourcePanel final : public ResourcePanel {
public:
    static inline engine::Event<> OnExtraHardCurrencyButtonClicked;

    static HardCurrencyResourcePanel& Build(engine::Object& object, engine::Handle<CurrencyShopUI> currencyShop);

    bool IsShopOpen() const { return _isShopOpen; }

private:
    void OnEnable() override;
    void Start() override;
    void OnResourceChanged(ResourceTypes kind, float value) override;
    bool IsExtraButtonAllowed() const override;
    void OnExtraButtonClicked() override;
    void OnStartMiniGame(MiniGames kind);
    void OnExitMiniGame(MiniGames kind);

    /// Seconds of real time that the counter stays after a change.
    float _showTime = 3;
    engine::Tween _hideTween;
    bool _isShopOpen = false;
};

} // namespace sequora
