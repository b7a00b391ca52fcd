/*
 * Builds the button's panel in the corner of the HUD, with the Q key as a shortcut and a finger
 * icon as the button's child.
 */
#include "zones/checkpoint/next_button_ui.h"

#include "ui/kit/kit.h"
#include "zones/checkpoint/checkpoint_settings.h"

using namespace engine;

namespace sequora {

// Above the interaction button, within reach of the same thumb.
NextButtonUI& NextButtonUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::Hud, 5);
    NextButtonUI& ui = object.Add<NextButtonUI>();
    // The loaded day replaces the member's default, so the settings decide when the button pulses.
    ui._popScaleDayNumber = CheckpointSettings::Load().PopScaleDayNumber;
    ui._group = AddGroup(object, "NextButtonPanel", box::Around(anchor::BottomRight, {-175, 352}, {236, 84}));
    ui._nextButton = AddButton(
        ui._group->Owner(), "CallNextButton",
        {.Label = "Interaction_Next", .Icon = "kit/next", .Look = Look::Primary, .Box = box::Fill(), .Key = Key::Q});
    ui._tutorialFinger =
        AddIcon(ui._nextButton->Owner(), "kit/finger",
                {.Name = "NextFinger", .Box = box::Around(anchor::BottomLeft, {0, -12}, Vec2(64)), .Color = theme::Ink})
            .Owner();
    // The finger stays hidden until a tutorial step waits for this button.
    ui._tutorialFinger->SetActive(false);
    return ui;
}

} // namespace sequora
