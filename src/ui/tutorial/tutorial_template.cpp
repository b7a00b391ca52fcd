/*
 * Builds the tutorial's widgets and the tutorial component itself, storing the pieces that each
 * needs later in its fields. The task panel creates its own object under the given parent, while
 * the other three attach to the object passed in. The tutorial receives the task panel and the
 * touch window by reference, so both must exist before it is built. The task panel and the lesson
 * window start with zero alpha, and the finger and its words start inactive.
 */
#include "engine/physics/collider.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_settings.h"
#include "ui/tutorial/tutorial_widgets.h"

using namespace engine;

namespace sequora {
namespace {

constexpr Color Dark = Color::Hex(0x000000);

} // namespace

TutorialTaskPanel& TutorialTaskPanel::Build(Object& parent) {
    Group& group = kit::AddGroup(parent, "TutorialTaskPanel", HudBox());
    group.SetTakesInput(false);
    group.SetAlpha(0);
    Object& row = kit::AddChip(group.Owner(), {.Box = box::Fill()});
    Object& box = kit::AddBox(row, "TickBox", box::Sized(40));
    // An open ring, as on a list of things to do, until the tick fills it.
    kit::AddImage(box, "TickWell", "kit/ring", kit::theme::Muted, box::Fill());
    Object& tick =
        kit::AddIcon(box, "kit/check", {.Name = "Tick", .Box = box::Fill(), .Color = kit::theme::Good}).Owner();
    Text& label = kit::AddValue(
        row, "", {.Name = "TutorialTaskText", .Box = box::Grow(), .Size = kit::theme::BodySize, .Align = anchor::Left});
    TutorialTaskPanel& panel = group.Owner().Add<TutorialTaskPanel>();
    panel._group = group;
    panel._tick = tick;
    panel._label = label;
    // At zero scale the tick takes up no visible space, so a new task shows just the empty ring.
    tick.SetLocalScale(Vec3(0));
    return panel;
}

TutorialTouchWindow& TutorialTouchWindow::Build(Object& object) {
    TutorialTouchWindow& window = object.Add<TutorialTouchWindow>();
    Rect::Of(object).SetBox(box::Around(anchor::Center, {}, Vec2(0)));
    window._center = kit::AddImage(object, "TouchHole", "kit/ring", kit::theme::Accent.WithAlpha(0.9f),
                                   box::Around(anchor::Center, {}, Vec2(300)))
                         .Owner();
    // Four dark sides leave the hole open between them. The top and bottom start 300 wide, the
    // same as the hole, and the left and right cover the rest of the width.
    const std::array<std::pair<const char*, Vec2>, 4> sides = {
        std::pair{"TouchLeft", Vec2(3000, 3000)}, std::pair{"TouchRight", Vec2(3000, 3000)},
        std::pair{"TouchTop", Vec2(300, 2000)}, std::pair{"TouchBottom", Vec2(300, 2000)}};
    for (std::size_t index = 0; index < sides.size(); ++index) {
        Image& image = kit::AddImage(object, sides[index].first, "", Dark.WithAlpha(0),
                                     box::Around(anchor::Center, {}, sides[index].second));
        image.SetBlocksInput(false);
        window._darkImages[index] = image;
    }
    // Neither the hole nor the sides catch input at this point, so they do not stand in the way of
    // the controls beneath.
    window._center->Get<Image>()->SetBlocksInput(false);
    // Sizing and hiding come last, after the hole and all four sides have been stored in the
    // window.
    window.SetSize(300);
    window.HideWindow();
    return window;
}

LessonWindow& LessonWindow::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Tutorial, 10);
    Group& screen = object.Add<Group>();
    // The group is on the screen's own object, so its alpha and input switch cover the whole
    // window, button included.
    screen.SetAlpha(0);
    screen.SetTakesInput(false);
    LessonWindow& window = object.Add<LessonWindow>();
    const kit::WindowParts parts = kit::AddWindow(object, "LessonWindow", {.Icon = "kit/star", .Size = {640, Auto}});
    window._headerText = parts.Title;
    kit::AddIcon(parts.Body, "kit/check", {.Name = "LessonBadge", .Box = box::Sized(96), .Color = kit::theme::Good});
    window._infoText = kit::AddLabel(
        parts.Body, "", {.Name = "LessonInfo", .Box = box::Sized(Auto, 130), .Size = kit::theme::BodySize});
    window._okButton = kit::AddButton(parts.Body, "LessonOkButton",
                                      {.Label = "Tutorial_Claim", .Look = kit::Look::Primary, .Key = Key::Enter});
    window._buttonText = kit::CaptionOf(*window._okButton);
    return window;
}

Tutorial& Tutorial::Build(Object& object, const Parts& parts) {
    Tutorial& tutorial = object.Add<Tutorial>();
    // This is a copy, so the scene handles filled in below belong to this tutorial and leave the
    // loaded settings as they were.
    tutorial._steps = TutorialSettings::Load().Steps;
    tutorial._taskPanel = parts.TaskPanel;
    tutorial._touchWindow = parts.TouchWindow;
    tutorial._finger = parts.Finger;
    tutorial._fingerText = parts.FingerText;
    tutorial._fingerLabel = parts.FingerLabel;
    tutorial._screen = parts.Screen;
    tutorial._openOnFinishTutorialObjects = parts.OpenOnFinish;
    tutorial._tutorialObjects = parts.TutorialObjects;
    tutorial._findPlace = parts.FindPlace;
    for (TutorialStateSetting& step : tutorial._steps) {
        // An empty name means that the step has no such object, and its handle stays unset, as it
        // does when the lookup returns null. A volume that is found must carry a Collider, because
        // the result is dereferenced at once.
        const auto find = [&](const std::string& name) { return name.empty() ? nullptr : parts.FindPlace(name); };
        if (Object* target = find(step.Pointer)) step.PointerTarget = *target;
        if (Object* volume = find(step.EnabledColliderOnFinish)) step.EnabledCollider = *volume->Get<Collider>();
        if (Object* volume = find(step.DisabledColliderOnFinish)) step.DisabledCollider = *volume->Get<Collider>();
    }
    parts.Finger.SetActive(false);
    parts.FingerText.SetActive(false);
    return tutorial;
}

} // namespace sequora
