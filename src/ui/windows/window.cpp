/*
 * Fades a window's canvas group in and out and switches the cursor along with it. Show and Hide
 * run the pause or resume hook first and then the fade, while ShowUI and HideUI only fade.
 */
#include "ui/windows/window.h"

#include "engine/canvas/group.h"
#include "engine/core/log.h"
#include "foundation/game_controller.h"
#include "foundation/routines/fades.h"

namespace sequora {

void Window::Awake() {
    _panelGroup = Owner().Get<engine::Group>();
    if (!_panelGroup) engine::log::Error("{} needs a canvas group", Owner().Name());
}

void Window::Show() {
    PauseGame();
    ShowUI();
}

void Window::Hide() {
    ResumeGame();
    HideUI();
}

void Window::ShowUI() { FadeTo(true); }

void Window::HideUI() { FadeTo(false); }

void Window::PauseGame() {
    if (const auto controller = GameController::Instance()) controller->EnableCursor();
}

void Window::ResumeGame() {
    if (const auto controller = GameController::Instance()) controller->DisableCursor();
}

void Window::FadeTo(bool isShown) {
    if (!_panelGroup) return;
    // Input changes at once, so a window takes no clicks during its fade-out.
    _panelGroup->SetTakesInput(isShown);
    StartRoutine(VLQLibrary::DOFade(_panelGroup, isShown ? 1 : 0, AnimationTime));
}

} // namespace sequora
