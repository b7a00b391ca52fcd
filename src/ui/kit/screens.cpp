/*
 * Assembles whole screens from the kit: canvases, shades, windows and signs in the world.
 * AddWindow stacks the shade, then the frame with its title bar and body, and returns the parts
 * that the caller fills or listens to. FreeCursorWhileShown and BindKey attach behaviours whose
 * callbacks ask the canvas about the object's current state when they run, so hiding or covering
 * it needs no further call.
 */
#include "ui/kit/screens.h"

#include "engine/canvas/inspection.h"
#include "engine/canvas/layout.h"
#include "engine/input/desktop_controls.h"
#include "ui/kit/kit.h"

namespace sequora::kit {

using namespace engine;

namespace {

/// Further than any notch is deep.
constexpr float ShadeBleed = 400;
constexpr float HeaderHeight = 84;
constexpr float WindowPadding = 26;

Object& AddFrame(Object& parent, Vec2 size) {
    Object& frame = AddBox(parent, "Frame", box::At(anchor::Center, {}, size));
    frame.Add<Layout>();
    // Negative insets let the shadow reach past the frame: 26 at the sides, 20 above and 32 below,
    // which makes it seem to fall downwards.
    AddImage(frame, "Shadow", "kit/shadow", Color::Hex(0, 0.5f), box::Fill({-26, -20, -26, -32}));
    // Blocks input so that touches on empty parts of the window stop here and do not reach what
    // lies behind.
    AddImage(frame, "Plate", "kit/plate", theme::Backdrop, box::Fill()).SetBlocksInput(true);
    AddImage(frame, "Edge", "kit/outline", theme::Edge, box::Fill());
    return frame;
}

Object& AddTitleBar(Object& frame) {
    // Without stretching, the icon and the close button keep their own heights within the bar's
    // 84.
    Object& bar = AddRow(frame, {.Name = "TitleBar",
                                 .Box = box::Sized(Auto, HeaderHeight),
                                 .Gap = 14,
                                 .Padding = Insets(WindowPadding, 0, 14, 0),
                                 .Stretches = false});
    AddImage(bar, "Sheen", "kit/plate", Color::Hex(0xFFFFFF, 0.04f), box::Fill());
    AddImage(bar, "Rule", "", theme::Accent, box::Along(anchor::Bottom, 2));
    // Begins at the same 26 units as the bar's padding, in line with the first item of the title
    // bar.
    AddImage(bar, "Stripes", "kit/stripes", theme::Accent,
             box::At(anchor::BottomLeft, {WindowPadding, -7.5f}, {112, 8}));
    return bar;
}

// Makes the button and its Escape binding but closes nothing; that is left to whoever listens to
// the button in WindowParts.
Button& AddCloseButton(Object& bar, const std::string& name) {
    return AddButton(bar, name, {.Icon = "kit/close", .Look = Look::Quiet, .Box = box::Sized(60), .Key = Key::Escape});
}

} // namespace

Canvas& MakeScreen(Object& object, Order order, int above) { return object.Add<Canvas>(SortOrder(order, above)); }

Image& AddShade(Object& parent) { return AddShade(parent, theme::Shade); }

Image& AddShade(Object& parent, Color color) {
    // The negative inset extends the shade 400 units past its parent on all four sides.
    Image& shade = AddImage(parent, "Shade", "", color, box::Fill(-ShadeBleed));
    shade.SetBlocksInput(true);
    return shade;
}

WindowParts AddWindow(Object& parent, std::string name, const WindowSpec& spec) {
    Group& group = AddGroup(parent, std::move(name));
    FreeCursorWhileShown(group.Owner());
    // Comes before the frame so that it lies behind the window and catches the touches that miss
    // it.
    if (spec.HasShade) AddShade(group.Owner());
    Object& frame = AddFrame(group.Owner(), spec.Size);

    Object& bar = AddTitleBar(frame);
    if (!spec.Icon.empty()) AddIcon(bar, spec.Icon, {.Box = box::Sized(44), .Color = theme::Accent});
    // Growing to the free width pushes the header row and the close button to the right end.
    Text& title = AddHeading(bar, spec.Title,
                             {.Name = "Title", .Box = box::Grow(), .Size = theme::TitleSize, .Align = anchor::Left});
    // Left empty for the caller's own widgets, between the title and the close button.
    Object& header = AddRow(bar, {.Name = "Header", .Stretches = false});
    // An empty name means no close button and no Escape binding, and the pointer returned is null.
    Button* close = spec.CloseButton.empty() ? nullptr : &AddCloseButton(bar, spec.CloseButton);

    Object& body = AddColumn(frame, {.Name = "Body", .Box = box::Grow(), .Gap = 16, .Padding = WindowPadding});
    return {group, frame, header, body, title, close};
}

// These two live on the object that they capture.

void FreeCursorWhileShown(Object& panel) {
    panel.Add<FreeCursor>([&panel] { return canvas::IsShown(panel); });
}

void BindKey(Object& control, Key key) {
    // Returns the point to press, or nothing if the key should have no effect at the moment.
    control.Add<KeyBinding>(key, [&control]() -> std::optional<Vec2> {
        if (!canvas::IsShown(control) || !canvas::IsInteractable(control)) return std::nullopt;
        // The centre of the visible part is used, so a control that is partly scrolled out of view
        // can still be pressed.
        const Vec2 point = canvas::VisibleArea(control).Center();
        // The key works if a touch at that point would hit this same control. With two windows
        // open that both bind Escape, the button covered by the upper window's shade fails this
        // test and only the upper one reacts.
        return canvas::PressTargetAt(point) == &control ? std::optional(point) : std::nullopt;
    });
}

Object& AddWorldSign(Object& parent, std::string name, const SignSpec& spec) {
    // The sign is laid out in canvas units and scaled back to metres: 2 metres at 100 units each
    // make 200 units, and the scale of 1/100 returns them to 2. UnitsPerMetre must not be zero.
    Object& sign = AddBox(parent, std::move(name), box::At(anchor::Center, {}, spec.Metres * spec.UnitsPerMetre));
    sign.SetLocalScale(Vec3(1 / spec.UnitsPerMetre));
    sign.Add<Canvas>(CanvasSpace::World).SetDrawDistance(spec.DrawDistance);
    if (spec.HasPlate) {
        AddImage(sign, "Plate", "kit/plate", theme::Backdrop.WithAlpha(1), box::Fill());
        AddImage(sign, "Edge", "kit/frame", theme::Accent, box::Fill(5));
    }
    // The padding of 14 keeps the content clear of the frame, which is inset by 5. A sign without
    // a plate uses its full area.
    sign.Add<Layout>(LayoutOptions{.Gap = 4, .Padding = spec.HasPlate ? 14.0f : 0.0f});
    return sign;
}

} // namespace sequora::kit
