/*
 * Asks a yes-or-no question and reports the answer through events. Init writes the texts for the
 * chosen type and shows the window; either button then acknowledges the press, hides the window
 * and raises its event, in that order. The texts are localized at each Init, so a change of
 * language shows the next time the window opens.
 */
#include "ui/windows/confirmation_window.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "foundation/routines/scale.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"

using namespace engine;

namespace sequora {
namespace {

// Both are indexed by ConfirmationTypes.
constexpr std::array ActionKeys{"Menu_ExitGameHeader", "Menu_StuckHeader"};
// The order must follow the enum, Exit then Stuck: Stuck is 1 and picks "Menu_Stuck". A new type
// needs an entry in both arrays, or at() throws.
constexpr std::array QuestionKeys{"Menu_ExitGame", "Menu_Stuck"};

constexpr float ShadeAlpha = 0.5f;
constexpr float PopTime = 0.3f;

} // namespace

void ConfirmationWindow::OnEnable() {
    Listen(_yesButton->OnClick, &ConfirmationWindow::YesButtonClick);
    Listen(_noButton->OnClick, &ConfirmationWindow::NoButtonClick);
}

void ConfirmationWindow::Init(ConfirmationTypes type) {
    _type = type;
    _actionText->SetText(Localize(ActionKeys.at(ToInt(type))));
    _questionText->SetText(Localize(QuestionKeys.at(ToInt(type))));
    _yesButtonText->SetText(Localize("Menu_Yes"));
    _noButtonText->SetText(Localize("Menu_No"));
    // Shown last, so that listeners to OnShowConfirmationWindow find the type and the texts
    // already set.
    ShowWindow();
}

void ConfirmationWindow::ShowWindow() {
    _blackBackground->SetColor(Color::Black().WithAlpha(ShadeAlpha));
    _blackBackground->SetEnabled(true);
    _panel->SetActive(true);
    OnShowConfirmationWindow.Raise(_type);
}

void ConfirmationWindow::HideWindow() {
    _blackBackground->SetColor(Color::Clear());
    _blackBackground->SetEnabled(false);
    _panel->SetActive(false);
}

void ConfirmationWindow::YesButtonClick() { OnYes(); }

void ConfirmationWindow::OnYes() {
    AcknowledgePress(*_yesButton);
    HideWindow();
    if (_isShowTutorialButton) OnApproveTutorial.Raise(_isTutorialMarkActive);
    OnApprove.Raise();
}

void ConfirmationWindow::NoButtonClick() {
    AcknowledgePress(*_noButton);
    HideWindow();
    OnCancel.Raise();
}

void ConfirmationWindow::AcknowledgePress(Button& button) {
    // The routine is started on this component and not on the button, whose panel is switched off
    // right afterwards.
    StartRoutine(VLQLibrary::PopScale(button.Owner(), PopTime, true));
    SoundSystem::Instance()->TryToClick();
    VibrateSystem::Instance()->TryToTaptic(TapticTypes::Light);
}

} // namespace sequora
