/*
 * Assembles the confirmation window from kit parts and stores the handles that its other methods
 * use. It has to fill in the shade, the panel, the texts and the buttons before the window is
 * used, since those methods do not check for missing ones.
 */
#include "ui/windows/confirmation_window.h"

#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

ConfirmationWindow& ConfirmationWindow::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Confirmation);
    ConfirmationWindow& window = object.Add<ConfirmationWindow>();
    window._blackBackground = kit::AddShade(object);

    // The shade was added above, because the window switches and colours it itself, so the kit is
    // told to add none.
    const kit::WindowParts parts = kit::AddWindow(object, "Question", {.Size = {620, Auto}, .HasShade = false});
    window._panel = parts.Group.Owner();
    window._actionText = parts.Title;
    window._questionText =
        kit::AddLabel(parts.Body, "", {.Name = "QuestionText", .Box = box::Sized(Auto, 110), .Size = 28});

    Object& answers = kit::AddRow(parts.Body);
    const Box half = {.Size = {Auto, kit::theme::ButtonHeight}, .Grow = 1};
    window._noButton = kit::AddButton(answers, "NoButton", {.Label = "Menu_No", .Box = half, .Key = Key::Escape});
    window._noButtonText = kit::CaptionOf(*window._noButton);
    window._yesButton = kit::AddButton(
        answers, "YesButton", {.Label = "Menu_Yes", .Look = kit::Look::Primary, .Box = half, .Key = Key::Enter});
    window._yesButtonText = kit::CaptionOf(*window._yesButton);

    // Called after the shade and panel are assigned, as it uses both; the window stays hidden
    // until it is asked to show.
    window.HideWindow();
    return window;
}

} // namespace sequora
