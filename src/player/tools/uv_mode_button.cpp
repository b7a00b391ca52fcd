/*
 * Runs the button that turns the ultraviolet lamp on and off, and keeps the state that others hear
 * of through OnUVModeStatusChanged. Events from the save, the stamina, purchases, mini games and
 * tool changes set that state or the bars and redraw them through UpdateView. The panel is hidden
 * by its group's alpha and input, so the object itself stays active and goes on listening. A
 * separate routine pulses the button for attention, and an accepted press stops it.
 */
#include "player/tools/uv_mode_button.h"

#include "economy/collectables/openable_pickups.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"
#include "foundation/routines/scale.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "player/stations/mini_game.h"
#include "player/tools/mode_switch.h"
#include "player/tools/stamina_handler.h"
#include "player/tools/tool_handler.h"
#include "ui/kit/labels.h"
#include "ui/kit/theme.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_state_setting.h"
#include "zones/checkpoint/next_button_ui.h"

using namespace engine;

namespace sequora {
namespace {

/// Ultraviolet: the one place outside symptoms where violet is used.
constexpr Color OnColor = Color::Hex(0xB36BFF);

/// A pulse of the button for attention, and the rest between two.
constexpr float AttentionPulse = 0.5f;
constexpr float AttentionRest = 0.7f;

bool IsLampOwned(const SaveData& data) { return data.Tools.IsOpen(ToolTypes::UVLamp); }

} // namespace

void UVModeButton::OnEnable() {
    // Hidden until a later event shows it, so that enabling does not flash a button for a lamp
    // that may not be owned.
    Hide();
    Listen(_button->OnClick, &UVModeButton::OnOnOffButtonClick);
    Listen(SaveSystem::OnLoadSave, &UVModeButton::OnFinishLoading);
    Listen(StaminaHandler::OnChangeUVStaminaStatus, &UVModeButton::OnChangeUVStaminaStatus);
    Listen(StaminaHandler::OnChangeUVRestoreValue, &UVModeButton::OnChangeUVRestoreValue);
    Listen(StaminaHandler::OnChangeUVStaminaValue, &UVModeButton::OnChangeUVStaminaValue);
    // A purchase takes the same path as a load, which reads ownership from the save, so the lamp
    // must already be recorded there when this event comes.
    Listen(IAP::OnBuyTools, [this](ToolTypes type) {
        if (type == ToolTypes::UVLamp) OnFinishLoading(SaveSystem::Data());
    });
    Listen(MiniGame::OnStartMiniGame, [this] {
        _isMiniGameActive = true;
        Hide();
    });
    // The flag must be cleared first: OnFinishLoading ends in Show, which returns at once while it
    // is set.
    Listen(MiniGame::OnExitMiniGame, [this] {
        _isMiniGameActive = false;
        OnFinishLoading(SaveSystem::Data());
    });
    // A change of tools tells everyone again what the lamp is doing.
    Listen(ToolHandler::OnActivateToolType, [this] { OnFinishLoading(SaveSystem::Data()); });
    Listen(NPCBaggageInteractable::OnOpenBaggage, &UVModeButton::OnOpenBaggage);
    Listen(CollectableOpenableTool::OnOpenTool, &UVModeButton::OnOpenTool);
    Listen(Tutorial::OnUpdateTutorialState, &UVModeButton::OnUpdateTutorialState);
    Listen(NextButtonUI::OnNextButton, &UVModeButton::OnNextButtonClicked);
}

void UVModeButton::Start() { kit::SetKey(*_onOffText, "ActivateOnOffButton"); }

// Sets the button anew from the save. A stored UVIsActive counts only with the lamp owned, and
// listeners are told even if nothing changed. This class does not write UVIsActive itself, so the
// save has to follow each switch, or the next change of tool would bring the old state back.
void UVModeButton::OnFinishLoading(SaveData& data) {
    _onOffStatus = data.UVIsActive && IsLampOwned(data);
    OnUVModeStatusChanged.Raise(_onOffStatus);
    UpdateView();
    if (IsLampOwned(data))
        Show();
    else
        Hide();
}

void UVModeButton::OnOnOffButtonClick() {
    const SaveData& data = SaveSystem::Data();
    if (!data.UVIsReady || !IsLampOwned(data)) return;
    // The pulse for attention and the press's own would fight over the scale.
    HidePopScaleAnimation();
    PlaySwitchPress(_button->Owner());
    // The state and the picture change before the event, so a listener that asks IsOn gets the new
    // value.
    _onOffStatus = !_onOffStatus;
    UpdateView();
    OnUVModeStatusChanged.Raise(_onOffStatus);
    HidePopScaleAnimation();
}

void UVModeButton::OnOpenTool(ToolTypes type) {
    if (type != ToolTypes::UVLamp) return;
    _onOffStatus = false;
    UpdateView();
    Show();
}

void UVModeButton::OnUpdateTutorialState(const TutorialStateSetting& step) {
    if (step.State < TutorialStates::EnterSleep_Day1) return;
    const bool isLampLesson = step.State == TutorialStates::Enable_UV_Mode;
    _tutorialFinger->SetActive(isLampLesson);
    // A lamp already on has done what the lesson asks.
    if (isLampLesson && _onOffStatus) {
        OnUVModeStatusChanged.Raise(true);
        _tutorialFinger->SetActive(false);
    }
}

// Cancelling first leaves one pending call however often the button is pressed, timed from the
// last press: with a delay of 2, presses at 0 and 1.5 seconds start the pulse at 3.5.
void UVModeButton::OnNextButtonClicked() {
    if (SaveSystem::Data().Day.Number != _popScaleDayNumber) return;
    CancelInvoke("ShowPopScaleAnimation");
    Invoke("ShowPopScaleAnimation", _popScaleDelay, [this] { ShowPopScaleAnimation(); });
}

void UVModeButton::ShowPopScaleAnimation() {
    if (_attention.IsRunning()) return;
    // The lambda captures nothing and takes the button as a parameter, because a coroutine keeps
    // its parameters but not the captures of a lambda that is gone. The loop has no end of its
    // own, hence the kept handle.
    _attention = StartRoutine([](UVModeButton& uv) -> Routine {
        while (true) {
            co_await VLQLibrary::PopScale(uv._button->Owner(), AttentionPulse, true);
            co_await Seconds(AttentionRest);
        }
    }(*this));
}

// Ends both stages, the call still waiting and the pulse already running. A stop can catch the
// button in mid-pulse, so its scale is put back to 1.
void UVModeButton::HidePopScaleAnimation() {
    CancelInvoke("ShowPopScaleAnimation");
    _attention.Stop();
    _button->Owner().SetLocalScale(Vec3(1));
}

void UVModeButton::OnChangeUVStaminaStatus(bool status) {
    // Only the loss of stamina acts here; its return does not light the lamp by itself.
    if (status) return;
    _onOffStatus = false;
    UpdateView();
    OnUVModeStatusChanged.Raise(false);
}

void UVModeButton::OnChangeUVStaminaValue(float value) {
    // The remembered value starts at -1, so a first value of 0 is still drawn.
    if (value == _lastStaminaFillerValue) return;
    _lastStaminaFillerValue = value;
    _staminaFillerImage->SetFill(value);
}

void UVModeButton::OnChangeUVRestoreValue(float value) {
    if (value == _lastCooldownFillerValue) return;
    _lastCooldownFillerValue = value;
    _cooldownFillerImage->SetFill(value);
    _cooldownFillerImage->Owner().SetActive(value > 0);
    // Comes after the value is stored, since UpdateView reads it: when it falls to 0 with the lamp
    // off, the bars disappear.
    UpdateView();
}

void UVModeButton::OnOpenBaggage() {
    // The fingerprints on a bag's items show only in ultraviolet light.
    Object& face = _button->Owner();
    // Finishes a punch still under way, so that bags opened in quick succession do not add up
    // their scales.
    tween::Complete(face);
    tween::PunchScale(face, {.Strength = Vec3(0.06f), .Duration = 1});
}

void UVModeButton::UpdateView() {
    _icon->SetColor(_onOffStatus ? OnColor : kit::theme::Ink);
    _staminaFillerImage->SetColor(_onOffStatus ? OnColor : kit::theme::Muted);
    // The bars run while the lamp burns and while it is locked; at rest the ring alone tells the stamina.
    _fillerContainer->SetActive(_onOffStatus || _lastCooldownFillerValue > 0);
}

void UVModeButton::Show() {
    if (_isMiniGameActive) return;
    _panelGroup->SetAlpha(1);
    _panelGroup->SetTakesInput(true);
}

// Alpha alone would leave an unseen button that still takes presses.
void UVModeButton::Hide() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
}

} // namespace sequora
