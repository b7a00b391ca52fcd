/*
 * Attaches the lamp button's behaviour to an object and wires it to canvas parts that the caller
 * has already made.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "player/tools/uv_mode_button.h"

using namespace engine;

namespace sequora {

UVModeButton& UVModeButton::Build(Object& object, Group& group, Button& button, Image& icon, Object& fillers,
                                  Image& stamina, Image& cooldown, Object& finger, Text& label) {
    auto& uv = object.Add<UVModeButton>();
    uv._panelGroup = group;
    uv._button = button;
    uv._icon = icon;
    uv._fillerContainer = fillers;
    uv._staminaFillerImage = stamina;
    uv._cooldownFillerImage = cooldown;
    uv._tutorialFinger = finger;
    uv._onOffText = label;
    // Both start hidden: the cooldown shows once a restore value above 0 arrives, the finger in
    // the tutorial's lesson.
    cooldown.Owner().SetActive(false);
    finger.SetActive(false);
    return uv;
}

} // namespace sequora
