/*
 * Draws the one action button and decides which touches on it count. SetInteractionView sets the
 * action and wipes the price and the ad mark, so those calls must follow it. Pointer events raise
 * the pressed and released events with the action shown at that moment, and go on to the touch
 * field whether they counted or not. Entering a station hides the button and leaving it shows it
 * again; an action offered in between is discarded.
 */
#include "player/interaction/interaction_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "foundation/money/currency_data.h"
#include "player/controls/joystick.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float PopDuration = 0.2f;
constexpr float PopStrength = 0.08f;
/// The empty action leaves a quiet button, which still turns the view.
constexpr float IdleAlpha = 0.45f;

/// Two labels that follow the last action, which no action reaches.
constexpr std::array SpareLabelKeys = {"Interaction_Fuel", "Interaction_Launch"};

} // namespace

InteractionView& InteractionView::Build(Object& object, const Parts& parts, Joystick& touchField) {
    auto& view = object.Add<InteractionView>();
    view._buttonBackground = parts.Background;
    view._buttonRim = parts.Rim;
    view._buttonIcon = parts.Icon;
    view._popScaleTransform = parts.PopScale;
    view._buttonActionText = parts.ActionText;
    view._buttonPriceText = parts.PriceText;
    view._adIcon = parts.AdIcon;
    view._tutorialFinger = parts.TutorialFinger;
    view._touchField = touchField;
    view._radius = parts.Radius;
    parts.AdIcon.SetEnabled(false);
    parts.TutorialFinger.SetActive(false);
    return view;
}

// These releases count however long the press lasted and wherever it ended. The rest must be quick
// and near, so a swipe that turns the view does not set off, say, Heal.
bool InteractionView::IsReleasedInteractionType(InteractionTypes type) {
    using enum InteractionTypes;
    switch (type) {
    case Empty:
    case Collect:
    case Sleep:
    case Buy:
    case Inspection:
    case InspectBaggage:
    case ManageSequora:
    case Spray:
    case Syringe:
    case Grab:
    case UpgradeDestroyZone:
    case TakeOff:
    case Vaccine:
    case Eat: return true;
    default: return false;
    }
}

std::string_view InteractionView::LabelKey(InteractionTypes type) {
    switch (type) {
    case InteractionTypes::Empty: return {};
    case InteractionTypes::InspectBaggage: return "Interaction_Inspect";
    default: break;
    }
    // The keys are built once and kept for the program's life, because the returned view points
    // into these strings. The value of the action is the index, so the enum must start at 0 and
    // have no gaps: Buy is 4 and gives "Interaction_Buy".
    static const auto keys = [] {
        std::array<std::string, EnumCount<InteractionTypes>> all;
        for (const InteractionTypes kind : EnumValues<InteractionTypes>)
            all[ToInt(kind)] = Format("Interaction_{0}", EnumName(kind));
        return all;
    }();
    return keys[ToInt(type)];
}

void InteractionView::OnEnable() {
    Listen(MiniGame::OnStartMiniGame, &InteractionView::Hide);
    Listen(MiniGame::OnExitMiniGame, &InteractionView::Show);
}

void InteractionView::Start() {
    TryToInitDescription();
    // Applies the action already held, which is Empty unless one was set before Start.
    SetInteractionView(_currentInteractionType);
}

// Checked every frame, so a change of the canvas scale is followed. At a scale of 2 the limit is
// 130 / 2 = 65 units: a radius of 80 is cut to 65, and the button becomes 130 units wide.
void InteractionView::Update() {
    // The whole button must lie within the reach of a counted press.
    const float radius = std::min(_radius, MaxMagnitudeToCheckClick / Canvas::ScaleFactor());
    Rect& rect = Rect::Of(Owner());
    if (rect.SizeDelta() != Vec2(2 * radius)) rect.SetSizeDelta(Vec2(2 * radius));
}

// Runs from Start and from SetInteractionView, whichever comes first, and fills the list once.
// Empty gets an empty string rather than being skipped, which keeps each label at the index of its
// action.
void InteractionView::TryToInitDescription() {
    if (!_interactionDescriptions.empty()) return;
    for (const InteractionTypes kind : EnumValues<InteractionTypes>) {
        const std::string_view key = LabelKey(kind);
        _interactionDescriptions.push_back(key.empty() ? std::string() : Localize(key));
    }
    // The enum has 28 actions, 0 to 27, so these two take indices 28 and 29.
    for (const char* key : SpareLabelKeys) _interactionDescriptions.push_back(Localize(key));
}

void InteractionView::SetInteractionView(InteractionTypes type) {
    TryToInitDescription();
    if (_isHide) {
        _buttonActionText->SetText({});
        _buttonPriceText->SetText({});
        // The offer is forgotten, not postponed: after Show the button has no action until the
        // next call.
        _currentInteractionType = InteractionTypes::Empty;
        _tutorialFinger->SetActive(false);
        return;
    }
    if (Tutorial::IsUnderWay()) {
        const TutorialStates step = Tutorial::Instance()->State().State;
        // In these two steps the finger stays away even when an action is offered.
        const bool isOwnSearch =
            step == TutorialStates::FindAndSolve_Day2_NPC3 || step == TutorialStates::FindAndSolve_Day2_NPC4;
        _tutorialFinger->SetActive(type != InteractionTypes::Empty && !isOwnSearch);
    }
    _currentInteractionType = type;
    _buttonActionText->SetText(_interactionDescriptions[ToInt(type)]);
    _buttonPriceText->SetText({});
    SetAdView(false, {});
    const float alpha = type == InteractionTypes::Empty ? IdleAlpha : 1;
    _buttonIcon->SetAlpha(alpha);
}

// Tests the action already stored, so a price sent before its action, or for an action that has
// none, is ignored.
bool InteractionView::ShowsPrice() const {
    using enum InteractionTypes;
    return _currentInteractionType == Collect || _currentInteractionType == Heal ||
           _currentInteractionType == SpeedUpResearch;
}

void InteractionView::SetPriceView(const CurrencyData& price) {
    if (ShowsPrice()) _buttonPriceText->SetText(Format("{0}$", price.Amount));
}

void InteractionView::SetPriceView(std::string_view text) {
    if (ShowsPrice()) _buttonPriceText->SetText(text);
}

void InteractionView::SetAdView(bool isShown, std::string_view postfix) {
    _adIcon->SetEnabled(isShown);
    // The text is rebuilt from the plain label, so repeated calls replace the postfix instead of
    // piling it up. An empty postfix leaves the label untouched.
    if (!postfix.empty())
        _buttonActionText->SetText(_interactionDescriptions[ToInt(_currentInteractionType)] + "\n" +
                                   std::string(postfix));
}

void InteractionView::Show() {
    _buttonBackground->SetEnabled(true);
    _buttonRim->SetEnabled(true);
    _buttonIcon->SetEnabled(true);
    // The label stays blank until the next SetInteractionView.
    _buttonActionText->SetText({});
    _isHide = false;
}

void InteractionView::Hide() {
    _buttonBackground->SetEnabled(false);
    _buttonRim->SetEnabled(false);
    _buttonIcon->SetEnabled(false);
    _buttonActionText->SetText({});
    _isHide = true;
}

bool InteractionView::IsNear(const PointerEvent& pointer) const {
    // Both points are in screen pixels, so the limit needs no canvas scale. A distance of exactly
    // 130 still counts.
    const Vec2 centre = Rect::Of(Owner()).ScreenArea().Center();
    return glm::distance(pointer.Position, centre) <= MaxMagnitudeToCheckClick;
}

void InteractionView::OnPointerDown(const PointerEvent& pointer) {
    if (IsNear(pointer)) OnInteractionButtonPressed.Raise(_currentInteractionType);
    // Set even for a press that was too far out, since its release is judged separately.
    _startClickTime = Time::Now();
    _touchField->PointerDown(&pointer);
    // A scale tween left from the last release would fight with the punch.
    tween::Kill(*_popScaleTransform);
    tween::PunchScale(*_popScaleTransform, {.Strength = Vec3(PopStrength), .Duration = PopDuration});
}

// The action is read now, not at the press, so one that changed under the finger is judged and
// reported as the new one. Held for 2.5 seconds, Buy still counts but Heal does not.
void InteractionView::OnPointerUp(const PointerEvent& pointer) {
    const bool always = IsReleasedInteractionType(_currentInteractionType);
    const bool isQuick = Time::Now() - _startClickTime < MaxClickDurationToCheckClick;
    if ((IsNear(pointer) || always) && (isQuick || always)) OnInteractionButtonReleased.Raise(_currentInteractionType);
    _touchField->PointerUp(&pointer);
    // Stopping the punch midway can leave the button off its size, so it is eased back to 1.
    tween::Kill(*_popScaleTransform);
    tween::Scale(*_popScaleTransform, 1, PopDuration);
}

void InteractionView::OnDrag(const PointerEvent& pointer) { _touchField->Drag(&pointer); }

void InteractionView::OnEndDrag(const PointerEvent&) { _touchField->EndDrag(); }

} // namespace sequora
