#include "foundation/bed_station.h"

#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/kit.h"
#include "ui/sleep/sleep_ui.h"

using namespace engine;

namespace sequora {
namespace {

/// From the floor to the anchor, which lies on the mattress.
constexpr float MattressHeight = 0.52f;

} // namespace

// The anchor lies in the middle of the mattress top, with the pillow towards -Z; the player stands at its +X side.
BedStation& BedStation::Build(Object& object, BedConditions conditions) {
    BedStation& bed = object.Add<BedStation>();
    AddModel(object.AddChild("Model", {0, -MattressHeight, 0}), "props/day/bed");
    bed._conditions = std::move(conditions);
    // Above the frame's own collider, which would otherwise stop the vision's ray first.
    bed._interactionCollider = AddLookVolume(object, Layers::MiniGame, {1.1f, 1.3f, 2.2f}, {0, 0.1f, 0});
    bed._outline = object.Add<Outline>();
    bed.AddCloseUp({1.15f, 0.75f, 1.35f}, {-0.1f, 0.05f, -0.45f}, 50);
    bed._miniGameUITemplate = {"SleepUI", SleepUI::Build};

    Object& fx = object.AddChild("SleepStateFx", {0, 0.42f, -0.45f}, {0, -90, 0});
    Object& sign = kit::AddWorldSign(fx, "Sign", {.Metres = {0.24f, 0.24f}, .HasPlate = false, .DrawDistance = 12});
    kit::AddIcon(sign, "day/sleep", {.Name = "SleepIcon", .Box = box::Fill(), .Color = kit::theme::Accent});
    fx.SetActive(false);
    bed._sleepStateFx = fx;
    return bed;
}

} // namespace sequora
