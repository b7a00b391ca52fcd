#include "player/tools/hat_light_mode_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/render/light.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "player/stations/mini_game.h"
#include "player/tools/mode_switch.h"
#include "ui/kit/labels.h"
#include "ui/kit/theme.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {

void HatLightModeButton::OnEnable() {
    Hide();
    Listen(_button->OnClick, &HatLightModeButton::OnClick);
    Listen(SaveSystem::OnLoadSave, [this] {
        UpdateView();
        Show();
    });
    Listen(MiniGame::OnStartMiniGame, [this] { Hide(); });
    Listen(Tutorial::OnFinishTutorial, [this] {
        UpdateView();
        Show();
    });
    Listen(MiniGame::OnExitMiniGame, [this] {
        UpdateView();
        Show();
    });
}

void HatLightModeButton::Start() { kit::SetKey(*_onOffText, "ActivateOnOffButton"); }

void HatLightModeButton::OnClick() {
    PlaySwitchPress(_button->Owner());
    _onOffStatus = !_onOffStatus;
    UpdateView();
    OnOnOffStatusChanged.Raise(_onOffStatus);
}

void HatLightModeButton::UpdateView() {
    // The lamp follows the switch at once; the switch's own look waits for the tutorial's end, as the row does.
    _lamp->SetIntensity(_onOffStatus ? _lampIntensity : 0);
    if (!Tutorial::Instance() || !SaveSystem::Data().Tutorial.IsCompleted) return;
    _buttonImage->SetColor(_onOffStatus ? kit::theme::Accent : kit::theme::Ink);
    _panelGroup->SetAlpha(_onOffStatus ? _onStateAlpha : _offStateAlpha);
}

void HatLightModeButton::Show() {
    // Like the pause button, it keeps out of the training, whose lesson stands in that corner.
    if (!SaveSystem::Data().Tutorial.IsCompleted) return Hide();
    _panelGroup->SetAlpha(_onOffStatus ? _onStateAlpha : _offStateAlpha);
    _panelGroup->SetTakesInput(true);
}

void HatLightModeButton::Hide() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
}

} // namespace sequora
