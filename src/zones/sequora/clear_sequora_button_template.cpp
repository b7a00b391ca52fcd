/*
 * Assembles the lever that clears the pen: its model, the volume that catches the player's look,
 * the outline and a warning sign. The finished component holds handles to the parts, and the sign
 * starts out hidden.
 */
#include "zones/sequora/clear_sequora_button.h"

#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

ClearSequoraButton& ClearSequoraButton::Build(Object& object) {
    ClearSequoraButton& button = object.Add<ClearSequoraButton>();
    Object& model = object.AddChild("Model");
    // The arm is found by node name. If the model has no "Arm" node the handle is never set here,
    // and with several the last one wins.
    for (const Handle<Object>& node : AddModel(model, "props/zones/lever"))
        if (node->Name() == "Arm") button._buttonTransform = node;
    button._model = model;
    button._collider = AddLookVolume(model, Layers::Interactable, {0.6f, 1.1f, 0.5f}, {0, 0.55f, 0.05f});
    button._outline = model.Add<Outline>();

    // Lit above the box while the zone waits to be cleared.
    Object& signal = model.AddChild("ActiveSignal", {0, 1.25f, 0});
    Object& sign = kit::AddWorldSign(signal, "Sign", {.Metres = {0.3f, 0.3f}, .HasPlate = false, .DrawDistance = 20});
    kit::AddIcon(sign, "zones/warning", {.Name = "WarningIcon", .Box = box::Fill(), .Color = kit::theme::Accent});
    // Sign and icon hang below this one object, so a single switch shows or hides both.
    signal.SetActive(false);
    button._activeStateSignal = signal;
    return button;
}

} // namespace sequora
