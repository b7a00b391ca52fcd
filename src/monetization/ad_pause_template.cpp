/*
 * Builds the ad break's window with an icon, a description and a Continue button, and hands the
 * parts to AdPause. The texts are left empty here, because AdPause::Start fills them in the
 * current language.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "monetization/ad_pause.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

AdPause& AdPause::Build(Object& object) {
    using namespace kit;
    Canvas& canvas = MakeScreen(object, Order::Offers, 20);
    const WindowParts window = AddWindow(object, "AdPause", {.Icon = "ads/ad", .Size = {640, Auto}});
    AdPause& pause = window.Group.Owner().Add<AdPause>();
    pause._canvas = canvas;
    pause._group = window.Group;
    pause._header = window.Title;
    AddIcon(window.Body, "kit/coins", {.Box = box::Sized(96), .Color = theme::Money});
    pause._desc = AddLabel(window.Body, "", {.Name = "AdPauseDesc"});
    pause._continueButton = AddButton(window.Body, "AdPauseContinue", {.Look = Look::Primary, .Key = Key::Enter});
    pause._continueText = CaptionOf(*pause._continueButton);
    window.Group.SetAlpha(0);
    window.Group.SetTakesInput(false);
    // The starting state matches what Hide leaves. The canvas is disabled rather than the object
    // deactivated, so AdPause can still hear the event that shows it.
    canvas.SetEnabled(false);
    return pause;
}

} // namespace sequora
