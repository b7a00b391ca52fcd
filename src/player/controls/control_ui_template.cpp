/*
 * Builds the touch controls as a tree of canvas objects and fills in the handles that ControlUI
 * works with. The two touch pads come first, then a HUD with a canvas of its own that holds the
 * crosshair and the buttons. Two steps depend on earlier ones: the crosshair takes its first look
 * from the cursor settings, and the interaction button needs the finished look pad to pass drags
 * on to. Boxes are placed by an anchor, as a share of their parent, and an offset from it.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "npc/health/symptom_detection_filler.h"
#include "player/controls/control_ui.h"
#include "player/controls/cursor_settings.h"
#include "player/controls/joystick.h"
#include "player/interaction/interaction_view.h"
#include "player/movement/crawl_button.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

namespace theme = kit::theme;

/// The pads share the screen below the HUD's top strip: walking on the left, looking on the right.
constexpr float PadsTop = 0.8f;
// A share of the width: the left 42% walks and the other 58% looks. Both pads use this one value,
// so they meet without a gap or an overlap.
constexpr float PadsSplit = 0.42f;
constexpr float MovePadSize = 230;
constexpr float MoveKnobSize = 96;
/// A look swipe of this many units, in one frame, is an input of 1.
constexpr float LookRadius = 30;
constexpr float ButtonRadius = 88;
/// About a sixth of a degree for each pixel of mouse travel on a 720-line screen.
constexpr float MouseShare = 0.6f;

/// A rectangle that catches the touches of its whole area and shows nothing.
Object& AddTouchArea(Object& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax) {
    Object& area = kit::AddBox(parent, std::move(name), {.AnchorMin = anchorMin, .AnchorMax = anchorMax});
    // The image is there for touches to land on; with no sprite and an alpha of 0 it stays unseen.
    area.Add<Image>("", Color::White().WithAlpha(0));
    return area;
}

VariableJoystick& AddMovePad(Object& pads) {
    Object& area = AddTouchArea(pads, "MovePad", {0, 0}, {PadsSplit, PadsTop});
    // The visible parts take no input themselves, so a touch on the disc or the knob still reaches
    // the area that the joystick is built on.
    Group& group = kit::AddGroup(area, "Look", box::Fill());
    group.SetTakesInput(false);
    // The pad rests a thumb's reach from the lower left corner.
    Object& background = kit::AddBox(group.Owner(), "Background", box::Around({0.36f, 0.34f}, {}, Vec2(MovePadSize)));
    kit::AddImage(background, "Base", "kit/disc", theme::Panel.WithAlpha(0.55f), box::Fill());
    kit::AddImage(background, "Rim", "kit/ring", theme::Ink.WithAlpha(0.7f), box::Fill());
    // A child of the background, so its offset is counted from the middle of the pad.
    Object& knob = kit::AddBox(background, "Handle", box::Around(anchor::Center, {}, Vec2(MoveKnobSize)));
    kit::AddImage(knob, "Knob", "kit/disc", theme::Ink.WithAlpha(0.85f), box::Fill());
    kit::AddIcon(knob, "player/walk", {.Box = box::Around(anchor::Center, {}, Vec2(52)), .Color = theme::OnAccent});
    return VariableJoystick::Build(area, Rect::Of(background), Rect::Of(knob), &group, nullptr,
                                   {.Type = JoystickType::Fixed, .Desktop = DesktopInput::Keys});
}

VariableJoystick& AddLookPad(Object& pads) {
    Object& area = AddTouchArea(pads, "LookPad", {PadsSplit, 0}, {1, PadsTop});
    // It shows nothing: the swipe is measured against an unseen pad under the finger.
    Object& background = kit::AddBox(area, "Background", box::Around(anchor::Center, {}, Vec2(2 * LookRadius)));
    // The background is 2 * 30 = 60 units across, so its half width is LookRadius, and a swipe of
    // 30 units from its centre reaches the edge.
    Object& handle = kit::AddBox(background, "Handle", box::Around(anchor::Center, {}, Vec2(1)));
    // With nothing to show, this pad has no group to hand over, unlike the move pad.
    return VariableJoystick::Build(
        area, Rect::Of(background), Rect::Of(handle), nullptr, nullptr,
        {.Type = JoystickType::Swipe, .Hide = true, .Desktop = DesktopInput::Mouse, .MouseShare = MouseShare});
}

InteractionView& AddInteractionButton(Object& hud, Joystick& lookPad) {
    // The centre lies 175 units in from the right edge and 205 up from the bottom, so the button
    // covers 87 to 263 units from the right and 117 to 293 from the bottom. Other controls in this
    // corner must keep clear of that.
    const Box place = box::Around(anchor::BottomRight, {-175, 205}, Vec2(2 * ButtonRadius));
    Object& button = kit::AddBox(hud, "InteractionButton", place);
    // The plate, rim, icon and label hang from this object, which the view receives as PopScale.
    // The price and the ad mark hang from the button itself, so scaling this object leaves them as
    // they are.
    Object& pop = kit::AddBox(button, "Pop", box::Fill());
    Image& background = kit::AddImage(pop, "Plate", "kit/disc", theme::Panel, box::Fill());
    // The button takes the touch first, and hands a drag that starts on it on to the look pad beneath.
    background.SetBlocksInput(true);
    Image& rim = kit::AddImage(pop, "Rim", "kit/ring", theme::Accent.WithAlpha(0.9f), box::Fill());
    Image& icon =
        kit::AddIcon(pop, "player/hand",
                     {.Box = box::Around(anchor::Center, {0, 26}, Vec2(0.6f * ButtonRadius)), .Color = theme::Accent});
    Text& label = kit::AddValue(pop, "",
                                {.Name = "Action",
                                 .Box = box::Around(anchor::Center, {0, -30}, {1.6f * ButtonRadius, 56}),
                                 .Size = theme::SmallSize});
    // Centred 22 units above the button's top edge and 34 high, so it starts 5 units clear of the
    // plate.
    Text& price = kit::AddValue(button, "",
                                {.Name = "Price",
                                 .Box = box::Around(anchor::Top, {0, 22}, {2 * ButtonRadius, 34}),
                                 .Size = theme::BodySize,
                                 .Color = theme::Money,
                                 .IsOutlined = true});
    Image& ad =
        kit::AddIcon(button, "kit/video", {.Name = "Ad", .Box = box::Around(anchor::TopRight, {-14, -14}, Vec2(36))});
    // A child of the HUD rather than of the button, so it neither scales nor disappears along with
    // the button.
    Object& finger = kit::AddIcon(hud, "kit/finger",
                                  {.Name = "InteractionFinger",
                                   .Box = box::Around(anchor::BottomRight, {-110, 110}, Vec2(72)),
                                   .Color = theme::Accent})
                         .Owner();
    InteractionView& view = InteractionView::Build(button,
                                                   {.Background = background,
                                                    .Rim = rim,
                                                    .Icon = icon,
                                                    .PopScale = pop,
                                                    .ActionText = label,
                                                    .PriceText = price,
                                                    .AdIcon = ad,
                                                    .TutorialFinger = finger,
                                                    .Radius = ButtonRadius},
                                                   lookPad);
    // Both bindings work the same button, so either key does on a desktop.
    kit::BindKey(button, Key::E);
    kit::BindKey(button, Key::MouseLeft);
    return view;
}

void AddCrawlButton(Object& hud) {
    // The button and its finger share this group, so a change of the group's alpha covers both.
    Group& group = kit::AddGroup(hud, "Crawl", box::Around(anchor::BottomRight, {-355, 115}, Vec2(theme::ThumbSize)));
    Button& button =
        kit::AddButton(group.Owner(), "CrawlButton",
                       {.Icon = "player/crouch", .Look = kit::Look::Round, .Box = box::Fill(), .Key = Key::C});
    Object& finger =
        kit::AddIcon(
            group.Owner(), "kit/finger",
            {.Name = "CrawlFinger", .Box = box::Around(anchor::Bottom, {0, -40}, Vec2(64)), .Color = theme::Accent})
            .Owner();
    // ControlUI keeps no handle to this button, so everything that CrawlButton works with must be
    // passed here.
    CrawlButton::Build(button.Owner(), group, button, kit::IconOf(button), finger);
}

} // namespace

ControlUI& ControlUI::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Pads);
    ControlUI& ui = object.Add<ControlUI>();
    // Loaded before the crosshair is made, since its first icon, size and alpha come from these
    // settings. Only the address is kept, so they must outlive the UI.
    ui._cursorSettings = &CursorSettingsSO::Load();
    ui._moveJoystick = AddMovePad(object);
    ui._rotateJoystick = AddLookPad(object);

    // Above the pads, and below every other screen.
    Object& hud = kit::AddBox(object, "Hud", box::Fill());
    // The HUD is a child of the same object as the pads, and needs its own canvas to be sorted
    // apart from them.
    hud.Add<Canvas>(kit::SortOrder(kit::Order::Hud, -1));

    // With no size of its own, this is a point in the middle of the screen. Its children count
    // their offsets from there: the text, at -44, sits just below the aim.
    Object& cursor = kit::AddBox(hud, "Crosshair", box::Around(anchor::Center, {}, Vec2(0)));
    // The list must not be empty here; CursorSettingsSO::Check asks for one entry for each icon.
    const CursorImageData& plain = ui._cursorSettings->Data.front();
    Image& image = kit::AddImage(cursor, "Cursor", plain.Icon, theme::Ink.WithAlpha(plain.Alpha),
                                 box::Around(anchor::Center, {}, plain.Size));
    // The middle of the screen belongs to the look pad, which starts at 42% of the width and
    // reaches up to 80% of the height. A crosshair that blocked input would swallow the swipes
    // that begin there.
    image.SetBlocksInput(false);
    SymptomDetectionFiller::Build(cursor);
    ui._cursor = cursor;
    ui._cursorImage = image;
    ui._cursorImageTransform = image.GetRect();
    ui._cursorText = kit::AddValue(cursor, "",
                                   {.Name = "CursorText",
                                    .Box = box::Around(anchor::Center, {0, -44}, {520, 36}),
                                    .Size = theme::BodySize,
                                    .IsOutlined = true});

    // The look pad must exist by now, as its handle is dereferenced.
    ui._interactionButton = AddInteractionButton(hud, *ui._rotateJoystick);
    AddCrawlButton(hud);
    // Beside the right end of a banner along the bottom edge.
    ui._closeBannerButton = kit::AddButton(
        hud, "CloseBannerButton",
        {.Icon = "kit/close", .Look = kit::Look::Round, .Box = box::Around(anchor::Bottom, {244, 26}, Vec2(44))});
    // Hidden from the start, until ControlUI learns of a banner or a save that calls for it.
    ui._closeBannerButton->Owner().SetActive(false);
    ui._dailyRewardButton =
        kit::AddButton(hud, "DailyRewardButton",
                       {.Icon = "kit/gift",
                        .Look = kit::Look::Round,
                        .Box = box::Around(anchor::TopLeft, {theme::Margin + 42, -160}, Vec2(theme::ThumbSize))});
    // Sits on the button's own object, so its alpha and input setting apply to the whole gift.
    ui._dailyRewardGroup = ui._dailyRewardButton->Owner().Add<Group>();
    return ui;
}

} // namespace sequora
