#include "ui/kit/kit.h"
#include "ui/thoughts/thought.h"
#include "ui/thoughts/thought_settings.h"

using namespace engine;

namespace sequora {
namespace {

/// Above the health bar and the tool row, below the crosshair's words.
constexpr float ThoughtBottom = 190;
/// The longest remark; the tool row and the buttons beside it leave this much in the middle.
constexpr float ThoughtWidth = 860;

} // namespace

Thought& Thought::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 15);
    Thought& thought = object.Add<Thought>();
    const ThoughtSettings& settings = ThoughtSettings::Load();
    thought._panelScaleTime = settings.PanelScaleTime;
    thought._percentUpScreen = settings.PercentUpScreen;
    thought._hideTime = settings.HideTime;
    thought._delayPerSymbol = settings.DelayPerSymbol;

    thought._messageGroup =
        AddGroup(object, "ThoughtPanel", box::At(anchor::Bottom, {0, ThoughtBottom}, {ThoughtWidth, 56}));
    thought._messageGroup->SetTakesInput(false);
    // As wide as the remark, in the middle of the line.
    Object& chip = AddChip(thought._messageGroup->Owner(),
                           {.Name = "ThoughtChip", .Box = box::At(anchor::Center, {}, {Auto, Auto}), .Gap = 10});
    AddIcon(chip, "hud/thought", {.Box = box::Sized(30), .Color = theme::Accent});
    thought._messageText = AddValue(chip, "", {.Name = "ThoughtText", .Size = theme::BodySize});
    return thought;
}

} // namespace sequora
