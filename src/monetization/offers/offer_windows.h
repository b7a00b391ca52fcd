#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/tween.h"
#include "monetization/offer_types.h"
#include "ui/windows/window.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
} // namespace engine

// The five windows that present an offer each. They share one frame, and tell the world when one is shown, when
// the player closes it and when it is hidden, with the seconds of game time that it stayed open. A purchase hides
// a window without closing it.

namespace sequora {

struct SpecialOfferDataObject;
struct StarterOfferDataObject;
struct SmartOfferDataObject;
struct InitialOfferDataObject;
struct SubscriptionOfferDataObject;

/// What an offer grants, one line for each bonus: the text of the key, then ": count" when the count reaches
/// `countThreshold`, then the soft-currency bonus, if any, on a last line of its own.
std::string BonusList(const std::vector<std::string>& keys, const std::vector<int>& counts, int countThreshold,
                      int currencyBonus);

/// The frame: a picture, the name, a description, a header over what the offer grants, a buy button whose face
/// shines while the offer is up, and a way out.
class OfferWindow : public Window {
public:
    /// The buy button was pressed; the window stays open.
    engine::Event<> OnBuyButton;

    /// Presenting an offer.
    bool IsActive() const { return _isActive; }
    float ShowOfferTime() const { return _showOfferTime; }
    /// Hides the window without the close event, as once its offer has been bought.
    void Close();
    void OnBuyClick();
    void OnCloseClick();

    /// The parts of the frame, as a template puts them together.
    struct Parts {
        engine::Canvas* Canvas = nullptr;
        engine::Image* Picture = nullptr;
        engine::Text* Name = nullptr;
        engine::Text* Description = nullptr;
        engine::Text* BonusHeader = nullptr;
        engine::Text* BonusList = nullptr;
        engine::Button* BuyButton = nullptr;
        /// The buy button's face, which shines.
        engine::Image* Shine = nullptr;
        engine::Text* Price = nullptr;
        engine::Text* BuyAction = nullptr;
        engine::Button* CloseButton = nullptr;
        engine::Object* Sale = nullptr;
        engine::Text* SaleText = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    /// Opens the frame: a fade of the window, its canvas on, the shine started.
    void Present();
    float SecondsOpen() const;
    /// The header and list of what the offer grants; with neither bonus lines nor currency, the header shows only
    /// if `isHeaderAlwaysShown`.
    void FillBonuses(const std::vector<std::string>& keys, const std::vector<int>& counts, int threshold,
                     int currencyBonus, const std::string& headerKey, bool isHeaderAlwaysShown);
    engine::Routine ShineEffect();
    virtual bool HasSoundOnBuy() const { return true; }
    virtual void RaiseClose() = 0;

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Image> _picture;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _description;
    engine::Handle<engine::Text> _bonusHeader;
    engine::Handle<engine::Text> _bonusList;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Image> _shineImage;
    engine::Handle<engine::Text> _price;
    engine::Handle<engine::Text> _buyAction;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Object> _sale;
    engine::Handle<engine::Text> _saleText;
    float _showOfferTime = 0;
    float _shineEffect = -0.25f;
    bool _isActive = false;
};

class SpecialOffersUI final : public OfferWindow {
public:
    static inline engine::Event<SpecialOfferType> OnShowSpecialOffer;
    static inline engine::Event<SpecialOfferType> OnCloseSpecialOffer;
    static inline engine::Event<SpecialOfferType, float> OnHideSpecialOffer;

    static SpecialOffersUI& Build(engine::Object& object);

    void Init(SpecialOfferType type, const SpecialOfferDataObject& data);
    void Hide() override;
    SpecialOfferType Type() const { return _type; }

private:
    void OnEnable() override;
    void RaiseClose() override { OnCloseSpecialOffer.Raise(_type); }

    /// One for each type, in the type's order.
    std::vector<std::string> _pictures;
    engine::Handle<engine::Button> _noThanksButton;
    engine::Handle<engine::Object> _effect;
    SpecialOfferType _type = SpecialOfferType::RemoveAds;
};

/// The starter and smart windows fade by themselves, on game time.
class FadingOfferWindow : public OfferWindow {
public:
    static constexpr float FadeTime = 0.5f;
    void Hide() override;

protected:
    void FadeIn();
    virtual void RaiseHide() = 0;
    bool HasSoundOnBuy() const override { return false; }

    engine::Tween _fade;
};

class StarterOffersUI final : public FadingOfferWindow {
public:
    static inline engine::Event<StarterOfferType> OnShowStarterOffer;
    static inline engine::Event<StarterOfferType> OnCloseStarterOffer;
    static inline engine::Event<StarterOfferType, float> OnHideStarterOffer;
    /// The player closed the window, before OnCloseStarterOffer.
    engine::Event<> OnCloseButton;

    static StarterOffersUI& Build(engine::Object& object);

    void Init(const StarterOfferDataObject& data);
    StarterOfferType Type() const { return _type; }

private:
    void RaiseClose() override;
    void RaiseHide() override { OnHideStarterOffer.Raise(_type, SecondsOpen()); }

    StarterOfferType _type = StarterOfferType::Money1;
};

class SmartOffersUI final : public FadingOfferWindow {
public:
    static inline engine::Event<SmartOfferType> OnShowSmartOffer;
    static inline engine::Event<SmartOfferType> OnCloseSmartOffer;
    static inline engine::Event<SmartOfferType, float> OnHideSmartOffer;

    static SmartOffersUI& Build(engine::Object& object);

    void Init(const SmartOfferDataObject& data);
    SmartOfferType Type() const { return _type; }

private:
    void RaiseClose() override;
    void RaiseHide() override { OnHideSmartOffer.Raise(_type, SecondsOpen()); }

    SmartOfferType _type = SmartOfferType::Smart_Offer_Start_1;
};

class InitialOfferUI final : public OfferWindow {
public:
    static inline engine::Event<InitialOfferType> OnShowInitialOffer;
    static inline engine::Event<InitialOfferType> OnCloseInitialOffer;
    static inline engine::Event<InitialOfferType, float> OnHideInitialOffer;

    static InitialOfferUI& Build(engine::Object& object);

    void Init(InitialOfferType type, const InitialOfferDataObject& data);
    void Hide() override;

private:
    void RaiseClose() override { OnCloseInitialOffer.Raise(_type); }

    std::vector<engine::Handle<engine::Text>> _bonusLines;
    InitialOfferType _type = InitialOfferType::Premium;
};

class SubscriptionOfferUI final : public OfferWindow {
public:
    static inline engine::Event<SubscriptionOfferType> OnShowSubscriptionOffer;
    static inline engine::Event<SubscriptionOfferType> OnCloseSubscriptionOffer;
    static inline engine::Event<SubscriptionOfferType, float> OnHideSubscriptionOffer;

    static SubscriptionOfferUI& Build(engine::Object& object);

    void Init(SubscriptionOfferType type, const SubscriptionOfferDataObject& data);
    void Hide() override;
    void OnPrivacyButtonClicked();

private:
    void OnEnable() override;
    void RaiseClose() override { OnCloseSubscriptionOffer.Raise(_type); }

    std::array<engine::Handle<engine::Text>, 4> _bonusLines;
    std::array<engine::Color, 4> _colors;
    engine::Handle<engine::Text> _secondHeader;
    engine::Handle<engine::Button> _privacyButton;
    engine::Handle<engine::Text> _privacyText;
    std::string _privacyAddress;
    SubscriptionOfferType _type = SubscriptionOfferType::Premium;
};

} // namespace sequora
