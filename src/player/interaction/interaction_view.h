#pragma once

#include "engine/canvas/pointer.h"
#include "player/interaction/interaction_types.h"

#include <array>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace sequora {

class Joystick;
struct CurrencyData;

/// The one interaction button: the label of the offered action, with a price or an ad mark. It passes every touch on
/// to the look pad, so that the view turns from the button too; a press that becomes a swipe away from it counts
/// only for the actions whose release always counts.
class InteractionView final : public engine::Behaviour, public engine::PointerHandler {
public:
    static inline engine::Event<InteractionTypes> OnInteractionButtonPressed;
    static inline engine::Event<InteractionTypes> OnInteractionButtonReleased;

    /// Screen pixels from the button's centre within which a press counts, whatever the screen.
    static constexpr float MaxMagnitudeToCheckClick = 130;
    /// Seconds of game time after which a release counts only for the actions whose release always counts.
    static constexpr float MaxClickDurationToCheckClick = 2;

    struct Parts {
        engine::Image& Background;
        /// Drawn over the background's edge; it hides with it.
        engine::Image& Rim;
        engine::Image& Icon;
        engine::Object& PopScale;
        engine::Text& ActionText;
        engine::Text& PriceText;
        engine::Image& AdIcon;
        engine::Object& TutorialFinger;
        /// In canvas units; on a large screen it shrinks to stay within MaxMagnitudeToCheckClick.
        float Radius;
    };

    static InteractionView& Build(engine::Object& object, const Parts& parts, Joystick& touchField);

    static bool IsReleasedInteractionType(InteractionTypes type);
    /// The label's key of an action; the empty action has none.
    static std::string_view LabelKey(InteractionTypes type);

    void SetInteractionView(InteractionTypes type);
    InteractionTypes InteractionType() const { return _currentInteractionType; }
    void SetPriceView(const CurrencyData& price);
    void SetPriceView(std::string_view text);
    void SetAdView(bool isShown, std::string_view postfix);
    void Show();
    void Hide();
    bool IsHidden() const { return _isHide; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;

    bool IsNear(const engine::PointerEvent& pointer) const;
    bool ShowsPrice() const;
    void TryToInitDescription();

    engine::Handle<engine::Image> _buttonBackground;
    engine::Handle<engine::Image> _buttonRim;
    engine::Handle<engine::Image> _buttonIcon;
    engine::Handle<engine::Object> _popScaleTransform;
    engine::Handle<engine::Text> _buttonActionText;
    engine::Handle<engine::Text> _buttonPriceText;
    engine::Handle<engine::Image> _adIcon;
    engine::Handle<Joystick> _touchField;
    engine::Handle<engine::Object> _tutorialFinger;

    InteractionTypes _currentInteractionType = InteractionTypes::Empty;
    std::vector<std::string> _interactionDescriptions;
    float _radius = 0;
    float _startClickTime = 0;
    bool _isHide = false;
};

} // namespace sequora
