/*
 * Builds the object trees behind Pointer and PointerCanvas and fills in the private handles that
 * their other methods dereference without checking. The canvas keeps Pointer::Build as its
 * template, so pooled pointers get their parts here and their kind, target and tip later, in
 * Initialize.
 */
#include "ui/kit/kit.h"
#include "ui/pointers/pointer.h"
#include "ui/pointers/pointer_canvas.h"
#include "ui/pointers/pointer_settings.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float IconSide = 64;
/// From the icon's centre to the arrow's.
constexpr float ArrowReach = IconSide / 2 + 14;
constexpr float ArrowSide = 24;

} // namespace

Pointer& Pointer::Build(Object& object) {
    using namespace kit;
    Rect::Of(object).SetBox(box::Fill());
    Pointer& pointer = object.Add<Pointer>();
    pointer._settings = &PointerSettingsSO::Load();
    pointer._pointerGroup = object.Add<Group>();
    pointer._pointerGroup->SetTakesInput(false);

    Object& icon = AddBox(object, "PointerIcon", box::Around(anchor::Center, {}, Vec2(IconSide)));
    pointer._pointerIcon = icon;
    AddImage(icon, "PointerDisc", "kit/disc", theme::Panel, box::Fill());
    AddImage(icon, "PointerRing", "kit/ring", theme::Accent, box::Fill());
    // Starts without a picture; Initialize sets the sprite for the pointer's kind.
    pointer._pointerIconImage = AddIcon(
        icon, "", {.Name = "PointerPicture", .Box = box::Around(anchor::Center, {}, Vec2(38)), .Color = theme::Accent});

    // A box of no size at the icon's centre serves as a pivot: turning it swings the arrow head
    // round the disc at a radius of ArrowReach.
    Object& turn = AddBox(icon, "PointerArrow", box::Around(anchor::Center, {}, Vec2(0)));
    AddIcon(turn, "kit/arrow",
            {.Name = "ArrowHead",
             .Box = box::Around(anchor::Center, {0, ArrowReach}, Vec2(ArrowSide)),
             .Color = theme::Accent});
    pointer._pointerRotate = turn;
    // The arrow's outer end is 46 + 12 = 58 from the centre and the disc's edge is at 32, which
    // leaves 26. Initialize adds this to the half width to get the room kept at the screen's
    // edges.
    pointer._arrowRoom = ArrowReach + ArrowSide / 2 - IconSide / 2;
    // IsAtEdge reads this active flag, so a new pointer must start with the arrow off.
    turn.SetActive(false);

    // This box must match the Below case of PlaceDistance. Below is the initial _distancePlace,
    // and the box is set again only when the place changes.
    pointer._pointerDistanceText = AddValue(icon, "",
                                            {.Name = "PointerDistance",
                                             .Box = box::Around(anchor::Bottom, {0, -16}, {160, 28}),
                                             .Size = theme::SmallSize,
                                             .IsOutlined = true});
    pointer._pointerTipText = AddValue(icon, "",
                                       {.Name = "PointerTip",
                                        .Box = box::Around(anchor::Top, {0, 18}, {360, 30}),
                                        .Size = theme::SmallSize,
                                        .Color = theme::Accent,
                                        .IsOutlined = true});
    return pointer;
}

PointerCanvas& PointerCanvas::Build(Object& object, Object& player) {
    kit::MakeScreen(object, kit::Order::WorldPointers);
    PointerCanvas& canvas = object.Add<PointerCanvas>();
    canvas._playerTransform = player;
    canvas._pointerTemplate = {"Pointer", Pointer::Build};
    return canvas;
}

} // namespace sequora
