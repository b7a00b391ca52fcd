/*
 * Decides which action the button offers and turns its release into a call or an event. An offer
 * enters through SetInteractionType, passes the tutorial's filter and the consumable in hand, and
 * is then stored and shown by the view. The view sends its own action back on press and release,
 * and CarryOut acts on what the vision has in sight at that moment. Stations, tools, the tutorial
 * and a carried body steer this through events. Init must come first, since CarryOut uses the
 * vision without checking it.
 */
#include "player/interaction/interaction_handler.h"

#include "economy/collectables/collectable.h"
#include "engine/core/localization.h"
#include "npc/npc.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/interaction/interactable.h"
#include "player/interaction/interaction_view.h"
#include "player/stations/mini_game.h"
#include "player/tools/spray_handler.h"
#include "player/tools/tool_handler.h"
#include "player/tools/tools_inventory_ui.h"
#include "player/vision/vision.h"
#include "ui/tutorial/tutorial.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

// Seconds. The view shows its button as soon as the station is left, so presses during this time
// reach the handler and are dropped.
constexpr float ReturnAfterStation = 1;

// A type added here also needs a case in ConsumableAction, or it will be held as the consumable
// without ever taking the button.
bool IsConsumable(ToolTypes type) {
    return type == ToolTypes::Spray || type == ToolTypes::Syringe || type == ToolTypes::Vaccine;
}

/// The crosshair's text of the actions that have one of their own.
std::string_view CursorKeyOf(InteractionTypes type) {
    using enum InteractionTypes;
    switch (type) {
    case Next: return "Cursor_Next";
    case Sleep: return "Cursor_Sleep";
    case ClearSequora: return "Cursor_ClearSequora";
    case Heal: return "Cursor_Heal";
    case InspectBaggage: return "Cursor_Backpack";
    case MeasureTemperature: return "Cursor_MeasureTemperature";
    case CheckLungs: return "Cursor_Lungs";
    case ManageSequora: return "Cursor_ManageSequora";
    case EnergyGenerator: return "Cursor_EnergyGenerator";
    case Open: return "Cursor_Chest";
    case Grab: return "Cursor_Grab";
    case UpgradeDestroyZone: return "Cursor_DestroyZone";
    // An empty key sends AnnounceLook on to the actions whose text depends on what is in sight.
    default: return {};
    }
}

} // namespace

void InteractionHandler::Init(InteractionView& view, Vision& vision) {
    _interactionView = view;
    _vision = vision;
}

void InteractionHandler::OnEnable() {
    Listen(InteractionView::OnInteractionButtonPressed, &InteractionHandler::OnPressed);
    Listen(InteractionView::OnInteractionButtonReleased, &InteractionHandler::OnReleased);
    Listen(MiniGame::OnStartMiniGame, [this] { _isActive = false; });
    Listen(MiniGame::OnExitMiniGame,
           [this] { Invoke("ActivateInteraction", ReturnAfterStation, [this] { ActivateInteraction(); }); });
    Listen(ToolHandler::OnActivateToolType, &InteractionHandler::OnActivateToolType);
    Listen(Tutorial::OnStartTutorial, [this] { _isTutorial = true; });
    // The list outlives the tutorial, but it is consulted only while _isTutorial is set.
    Listen(Tutorial::OnUpdateTutorialState,
           [this](const TutorialStateSetting& step) { _tutorialAllowedTypes = step.InteractionTypes; });
    Listen(Tutorial::OnFinishTutorial, [this] { _isTutorial = false; });
    Listen(Vision::OnUpdateVisionNPC, &InteractionHandler::OnUpdateVisionNPC);
    // Ungrab is neither Inspection nor Empty, so a consumable in hand cannot replace it. During a
    // tutorial it must be among the allowed types to be offered.
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, [this] { SetInteractionType(InteractionTypes::Ungrab); });
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, &InteractionHandler::OnUngrab);
    Listen(SprayHandler::OnStartConsumeSpray, [this] { _isSprayConsumingActive = true; });
    Listen(SprayHandler::OnStopConsumeSpray, [this] { _isSprayConsumingActive = false; });
    Listen(ToolsInventoryUI::OnStopConsumeSpray, [this] { _isSprayConsumingActive = false; });
}

// A price or an ad mark has to be set after this call, because showing an action clears both.
void InteractionHandler::SetInteractionType(InteractionTypes type) {
    // An offer that arrives while the spray is being used is dropped, not kept for later.
    if (!_interactionView || _isSprayConsumingActive) return;
    AnnounceLook(type);
    // The forbidden action has already been announced to the crosshair; the nested call announces
    // Empty, which takes that back. Empty itself passes this test, so the nesting goes one level
    // deep.
    if (_isTutorial && type != InteractionTypes::Empty && std::ranges::count(_tutorialAllowedTypes, type) == 0)
        return SetInteractionType(InteractionTypes::Empty);
    // A consumable fills only an idle button or the place of Inspection. With the spray in hand,
    // Empty becomes Spray, while Collect stays Collect and the pickup can still be taken.
    if (type == InteractionTypes::Inspection || type == InteractionTypes::Empty) {
        if (const std::optional<InteractionTypes> takeover = ConsumableAction()) type = *takeover;
    }
    _currentInteractionType = type;
    _interactionView->SetInteractionView(type);
}

/// The crosshair's icon and text for the action, where it has any.
void InteractionHandler::AnnounceLook(InteractionTypes type) const {
    using enum InteractionTypes;
    // This runs before any takeover by a consumable, so an Empty that turns into Spray still
    // clears the crosshair.
    if (type == Empty) return OnStopLookAtSomething.Raise();
    const MiniGame* station = _vision ? _vision->GetMiniGameTarget().Get() : nullptr;
    if (const std::string_view key = CursorKeyOf(type); !key.empty())
        return OnStartLookAtSomething.Raise(CursorIconTypes::Active, Localize(key));
    switch (type) {
    case Buy:
    case ManageResources:
    case ManageLivingHouses:
        // The counter or the store says which it is.
        if (station && !station->GetCursorText().empty())
            OnStartLookAtSomething.Raise(station->GetCursorIconType(), station->GetCursorText());
        break;
    case Lab:
    case SpeedUpResearch:
        if (station && station->Type() == MiniGames::Lab)
            OnStartLookAtSomething.Raise(type == Lab ? CursorIconTypes::Active : CursorIconTypes::IAP,
                                         Localize("Cursor_Lab"));
        break;
    case TakeOff:
    case Eat: {
        // A piece of clothing, or the berries, say what they are.
        const Interactable* piece = _vision ? _vision->GetInteractableObject().Get() : nullptr;
        // The object in sight may offer something other than the action being announced; its text
        // is used only when the two agree.
        if (piece && piece->GetInteractionType() == type)
            OnStartLookAtSomething.Raise(CursorIconTypes::Active, piece->GetCursorText());
        break;
    }
    default: break;
    }
}

// Gives the action of the held consumable if it can be used now. The spray needs no target, while
// the syringe and the vaccine need a person in sight who has not had them yet; otherwise the plain
// offer stands.
std::optional<InteractionTypes> InteractionHandler::ConsumableAction() const {
    if (!_consumable) return std::nullopt;
    const sequora::NPC* npc = _vision ? _vision->NPC().Get() : nullptr;
    switch (*_consumable) {
    case ToolTypes::Spray: return InteractionTypes::Spray;
    case ToolTypes::Syringe:
        if (npc && npc->NotInjectedYet()) return InteractionTypes::Syringe;
        break;
    case ToolTypes::Vaccine:
        if (npc && npc->NotVaccinedYet()) return InteractionTypes::Vaccine;
        break;
    default: break;
    }
    return std::nullopt;
}

void InteractionHandler::SetPriceView(const CurrencyData& price) {
    if (_interactionView) _interactionView->SetPriceView(price);
}

void InteractionHandler::SetPriceView(std::string_view text) {
    if (_interactionView) _interactionView->SetPriceView(text);
}

void InteractionHandler::SetAdView(std::string_view postfix) {
    if (_interactionView) _interactionView->SetAdView(true, postfix);
}

void InteractionHandler::DeactivateInteraction() { _isActive = false; }

// The tool is taken up again because OnActivateToolType only remembers a change made while
// inactive. A syringe picked at a station becomes the consumable here, and reaches the button with
// the next offer or person in sight.
void InteractionHandler::ActivateInteraction() {
    _isActive = true;
    TakeUpTool();
}

/// The consumable that takes the button over follows the tool last taken in hand, whatever happened to the tools
/// while the button was away: at a station, or under a body.
void InteractionHandler::TakeUpTool() {
    // While a body is carried the consumable stays as it was; OnUngrab makes up for it.
    if (_currentInteractionType == InteractionTypes::Ungrab) return;
    if (IsConsumable(_lastToolType))
        _consumable = _lastToolType;
    else
        _consumable.reset();
}

void InteractionHandler::OnPressed(InteractionTypes type) {
    if (!_isActive) return;
    // The view's action wins over the stored one, as the two can differ: a hidden view falls back
    // to Empty whatever it is given.
    _currentInteractionType = type;
    OnStartAction.Raise(type);
}

void InteractionHandler::OnReleased(InteractionTypes type) {
    if (!_isActive) return;
    _currentInteractionType = type;
    // Listeners run before CarryOut and may call SetInteractionType, so the field is read again
    // below instead of `type`.
    OnReleaseAction.Raise(type);
    // A tool may have changed the action meanwhile.
    CarryOut(_currentInteractionType);
}

// Targets are looked up at release, not at press, so an object that has left the view in between
// is simply not acted on.
void InteractionHandler::CarryOut(InteractionTypes type) {
    using enum InteractionTypes;
    switch (type) {
    // Nothing is called for these; OnStartAction and OnReleaseAction have already told the
    // listeners.
    case Empty:
    case MeasureTemperature:
    case CheckLungs:
    case Spray:
    case Syringe:
    case Vaccine: return;
    case Collect:
    case Confiscate:
        if (const auto pickup = _vision->GetCollectableObject(); pickup && pickup->IsReadyToCollect())
            pickup->Collect();
        return;
    case Next:
    case ClearSequora:
    case Heal:
    case InspectBaggage:
    case TakeOff:
    case Eat:
        if (const auto interactable = _vision->GetInteractableObject()) interactable->Interact();
        return;
    // Grabbing is only requested here. The button changes to Ungrab once OnSuccessfulGrabRagdoll
    // comes back, so a failed attempt leaves the offer alone.
    case Grab: return OnTryToGrab.Raise();
    case Ungrab: return OnTryToUngrab.Raise();
    // Every action not named above belongs to a station, including Buy, Inspection, Sleep and Lab.
    // A new action that is not a station's needs its own case.
    default:
        if (const auto station = _vision->GetMiniGameTarget()) station->TryToEnterMiniGame();
        return;
    }
}

void InteractionHandler::OnActivateToolType(ToolTypes type) {
    // Whatever the spray was doing, it has been put away.
    _isSprayConsumingActive = false;
    // Stored before the early return, so that TakeUpTool can catch up with a change made at a
    // station or under a body.
    _lastToolType = type;
    const bool isUnderBody = _currentInteractionType == InteractionTypes::Ungrab;
    if (!IsConsumable(type) || isUnderBody || !_isActive) {
        // An ordinary tool has replaced a consumable. The consumable is dropped before the new
        // offer, or ConsumableAction would put its action straight back.
        if (_consumable && !isUnderBody && _isActive) {
            _consumable.reset();
            const auto station = _vision->GetMiniGameTarget();
            // Inspection is offered again when its station is in sight, since the consumable may
            // have been covering it.
            const bool isAtInspection = station && station->Type() == MiniGames::Inspection;
            SetInteractionType(isAtInspection ? InteractionTypes::Inspection : InteractionTypes::Empty);
        }
        return;
    }
    // Going from spray to a syringe with nobody to inject finds no takeover, so the old Spray
    // action must be cleared explicitly. Any other current action is left as it is.
    const bool wasSpray = _currentInteractionType == InteractionTypes::Spray;
    _consumable = type;
    if (type == ToolTypes::Spray) return SetInteractionType(InteractionTypes::Spray);
    if (const std::optional<InteractionTypes> takeover = ConsumableAction())
        SetInteractionType(*takeover);
    else if (wasSpray)
        SetInteractionType(InteractionTypes::Empty);
}

void InteractionHandler::OnUpdateVisionNPC(sequora::NPC* npc) {
    using enum InteractionTypes;
    const bool hasSyringe = _consumable == ToolTypes::Syringe;
    const bool hasVaccine = _consumable == ToolTypes::Vaccine;
    if (!npc) {
        // Losing sight of the person withdraws only the consumable's own action; an offer such as
        // Collect stays. The vision must already report nobody by now, or SetInteractionType would
        // bring the consumable back.
        if ((_currentInteractionType == Vaccine && hasVaccine) || (_currentInteractionType == Syringe && hasSyringe))
            SetInteractionType(Empty);
    } else if (npc->NotInjectedYet() && hasSyringe) {
        SetInteractionType(Syringe);
    } else if (npc->NotVaccinedYet() && hasVaccine) {
        SetInteractionType(Vaccine);
    }
}

void InteractionHandler::OnUngrab() {
    // Cleared first because TakeUpTool does nothing while the action is Ungrab. The final call
    // then offers the spray, or another consumable with a fitting target, in place of Empty.
    _currentInteractionType = InteractionTypes::Empty;
    TakeUpTool();
    SetInteractionType(InteractionTypes::Empty);
}

} // namespace sequora
