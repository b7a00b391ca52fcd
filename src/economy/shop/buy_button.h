#pragma once

#include "economy/shop/good_data.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace sequora {

/// The price button of every good card: it shows what a press costs, and reports a press to whoever owns the card.
/// It decides nothing about the purchase.
class BuyButton final : public engine::Behaviour {
public:
    /// A press of an active button: the good, the price, and whether it is an upgrade. Every open shop and the sleep
    /// screen hear it, and each decides whether the press is its own.
    static inline engine::Event<const GoodData&, CurrencyData, bool> OnBuyButtonClick;

    /// On a card's object; `name` is the control's name.
    static BuyButton& Build(engine::Object& parent, std::string name, engine::Vec2 size);

    /// Binds the button and chooses its look: an in-game price, a store price, the ads of a rent, or a coupon over an
    /// upgrade price. It makes the button active, but leaves a lock in place.
    void Initialize(const GoodData& good, CurrencyData price, bool isUpgrade, int watchedRewardeds);
    void Lock();
    void Unlock();

    bool IsActive() const { return _isActive; }
    const CurrencyData& ShownPrice() const { return _price; }
    engine::Button& Control() const { return *_button; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnBuyButtonClicked();
    void ShowGameCurrency();
    void ShowCoupon(bool isShown);
    void ShowStore();
    void ShowRewarded();
    engine::Routine ShineEffect();

    engine::Handle<engine::Object> _blocker;
    engine::Handle<engine::Image> _buttonBackground;
    engine::Handle<engine::Image> _softCurrencyImage;
    engine::Handle<engine::Image> _hardCurrencyImage;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _priceGameMoneyText;
    engine::Handle<engine::Text> _priceIAPText;
    engine::Handle<engine::Text> _actionText;
    engine::Handle<engine::Object> _couponCrossedLine;
    engine::Handle<engine::Text> _freeCouponText;
    engine::Handle<engine::Object> _rewardedMarksContainer;
    /// The marks of a rent's ads lie on the yellow face: those to come in its ink, those watched in a dark green.
    engine::Color _markColor;
    engine::Color _watchedMarkColor;
    float _couponBackInfoAlpha = 0.4f;

    std::vector<engine::Handle<engine::Object>> _rewardedMarks;
    GoodData _good;
    CurrencyData _price;
    engine::RoutineHandle _shineRoutine;
    float _shineEffect = -0.25f;
    int _rewardedCounter = 0;
    bool _isActive = false;
    bool _isUpgrade = false;
    bool _isBound = false;
};

} // namespace sequora
