#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"
#include "monetization/offer_types.h"

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace sequora {

enum class MiniGames;
struct OfferPopupSettings;
struct SmartOffersList;
struct SpecialOffersList;
struct StarterOffersList;

/// Which manager the popup button asks.
enum class OfferTypes { Special, Starter, Smart };

/// A HUD button that brings back the last offer the player turned down. It fades in, labelled with the offer's
/// name, when a special, starter or smart window is closed; a press reopens that offer, hides the button, and
/// brings it back after a pause of real time. It hides while the player is at a station.
class OfferPopupButton final : public engine::Behaviour {
public:
    static inline engine::Event<SpecialOfferType> OnOfferPopupCallSpecialOffer;
    static inline engine::Event<StarterOfferType> OnOfferPopupCallStarterOffer;
    static inline engine::Event<SmartOfferType> OnOfferPopupCallSmartOffer;

    static OfferPopupButton& Build(engine::Object& object);

    void Initialize(SpecialOfferType type);
    void Initialize(StarterOfferType type);
    void Initialize(SmartOfferType type);
    void Show();
    void Hide();
    void OnButtonClick();
    void RecallOfferButton();

    bool IsShowed() const { return _isShowed; }
    OfferTypes CurrentOfferType() const { return _currentOfferType; }
    static bool ShouldShowAfterSpecial(SpecialOfferType type) { return type != SpecialOfferType::Money; }

private:
    void OnEnable() override;
    void OnCloseSpecialOffer(SpecialOfferType type);
    void OnCloseStarterOffer(StarterOfferType type);
    void OnCloseSmartOffer(SmartOfferType type);
    /// True when the closed window was the one this button asked for.
    bool TakeOwnCall();
    void OnStartMiniGame(MiniGames);
    void OnExitMiniGame(MiniGames);
    void SetAttention(bool isOn);

    engine::Handle<engine::Group> _group;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _label;
    engine::Handle<engine::Object> _attention;
    const OfferPopupSettings* _settings = nullptr;
    const SpecialOffersList* _specialOffers = nullptr;
    const StarterOffersList* _starterOffers = nullptr;
    const SmartOffersList* _smartOffers = nullptr;
    SpecialOfferType _currentSpecialOfferType = SpecialOfferType::RemoveAds;
    StarterOfferType _currentStarterOfferType = StarterOfferType::Money1;
    SmartOfferType _currentSmartOfferType = SmartOfferType::Smart_Offer_Start_1;
    OfferTypes _currentOfferType = OfferTypes::Special;
    engine::Tween _recallTween;
    engine::Tween _fade;
    engine::Tween _pulse;
    bool _isCallOfferByThis = false;
    bool _isShowed = false;
    bool _isShowedBeforeMiniGame = false;
};

} // namespace sequora
