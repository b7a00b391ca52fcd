#include "player/tools/uv_mode_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/scene/tween.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/iap.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "player/stations/mini_game.h"
#include "player/tools/stamina_handler.h"
#include "player/tools/tool_handler.h"
#include "ui/kit/theme.h"

using namespace engine;

namespace sequora {
namespace {

/// Ultraviolet: the one place outside symptoms where violet is used.
constexpr Color OnColor = Color::Hex(0xB36BFF);

bool IsLampOwned(const SaveData& data) { return data.Tools.IsOpen(ToolTypes::UVLamp); }

} // namespace

void UVModeButton::OnEnable() {
    Hide();
    Listen(_button->OnClick, &UVModeButton::OnOnOffButtonClick);
    Listen(SaveSystem::OnLoadSave, &UVModeButton::OnFinishLoading);
    Listen(StaminaHandler::OnChangeUVStaminaStatus, &UVModeButton::OnChangeUVStaminaStatus);
    Listen(StaminaHandler::OnChangeUVRestoreValue, &UVModeButton::OnChangeUVRestoreValue);
    Listen(StaminaHandler::OnChangeUVStaminaValue, &UVModeButton::OnChangeUVStaminaValue);
    Listen(IAP::OnBuyTools, [this](ToolTypes type) {
        if (type == ToolTypes::UVLamp) OnFinishLoading(SaveSystem::Data());
    });
    Listen(MiniGame::OnStartMiniGame, [this] {
        _isMiniGameActive = true;
        Hide();
    });
    Listen(MiniGame::OnExitMiniGame, [this] {
        _isMiniGameActive = false;
        OnFinishLoading(SaveSystem::Data());
    });
    // A change of tools tells everyone again what the lamp is doing.
    Listen(ToolHandler::OnActivateToolType, [this] { OnFinishLoading(SaveSystem::Data()); });
    Listen(NPCBaggageInteractable::OnOpenBaggage, &UVModeButton::OnOpenBaggage);
}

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
    Object& face = _button->Owner();
    tween::Complete(face);
    tween::PunchScale(face, {.Strength = Vec3(0.1f), .Duration = 0.2f});
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    _onOffStatus = !_onOffStatus;
    UpdateView();
    OnUVModeStatusChanged.Raise(_onOffStatus);
}

void UVModeButton::OnChangeUVStaminaStatus(bool status) {
    if (status) return;
    _onOffStatus = false;
    UpdateView();
    OnUVModeStatusChanged.Raise(false);
}

void UVModeButton::OnChangeUVStaminaValue(float value) {
    if (value == _lastStaminaFillerValue) return;
    _lastStaminaFillerValue = value;
    _staminaFillerImage->SetFill(value);
}

void UVModeButton::OnChangeUVRestoreValue(float value) {
    if (value == _lastCooldownFillerValue) return;
    _lastCooldownFillerValue = value;
    _cooldownFillerImage->SetFill(value);
    _cooldownFillerImage->Owner().SetActive(value > 0);
}

void UVModeButton::OnOpenBaggage() {
    // The fingerprints on a bag's items show only in ultraviolet light.
    Object& face = _button->Owner();
    tween::Complete(face);
    tween::PunchScale(face, {.Strength = Vec3(0.06f), .Duration = 1});
}

void UVModeButton::UpdateView() {
    _icon->SetColor(_onOffStatus ? OnColor : kit::theme::Ink);
    _staminaFillerImage->SetColor(_onOffStatus ? OnColor : kit::theme::Muted);
}

void UVModeButton::Show() {
    if (_isMiniGameActive) return;
    _panelGroup->SetAlpha(1);
    _panelGroup->SetTakesInput(true);
}

void UVModeButton::Hide() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
}

} // namespace sequora
