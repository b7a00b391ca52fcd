#include "scenes/game/sections.h"

#include "engine/canvas/rect.h"
#include "engine/core/enum.h"
#include "engine/physics/collider.h"
#include "player/controls/control_ui.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_settings.h"
#include "ui/tutorial/tutorial_tool_pickup.h"
#include "ui/tutorial/tutorial_widgets.h"

#include <map>
#include <tuple>

using namespace engine;

namespace sequora {
namespace {

/// Where the player is sent to walk: each volume lies on the place where the player stands to use it, so that
/// the player is outside it as the step begins, whether coming from the hut, the check point or the shop.
struct Volume {
    const char* Name;
    const char* Anchor;
    Vec3 Size;
    std::vector<TutorialStates> States;
};

std::vector<Volume> Volumes() {
    using enum TutorialStates;
    return {
        {"TutorialToolTableVolume", "ToolTableStand", {1.4f, 2, 1.4f}, {GoToToolTable_Day1, GoToToolTable_Day2}},
        {"TutorialCheckStandVolume", "CheckStand", {1.2f, 2, 1.2f}, {GoToNextButton_Day1, GoToNextButton_Day2}},
        {"TutorialBedVolume", "BedStand", {1.4f, 2, 1.4f}, {GoToBed_Day1, GoToBed_Day2}},
        {"TutorialShopVolume", "ShopStand", {1.6f, 2, 1.6f}, {GoToShop}},
        {"TutorialSequoraVolume", "SequoraStand", {1.6f, 2, 1.6f}, {GoToSequora}},
    };
}

Object* FindByPath(Object& root, std::string_view path) {
    Object* found = &root;
    for (std::size_t start = 0; found && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        found = found->Find(path.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

} // namespace

void BuildTutorialSection(GameScene& scene) {
    std::map<std::string, Handle<Object>, std::less<>> places;
    std::vector<Handle<Object>> tutorialObjects;
    for (const Volume& volume : Volumes()) {
        Object& object = scene.AddAt(Section::Tutorial, volume.Name, volume.Anchor);
        // Shut until the step before its own ends; see the steps' collider switches.
        TutorialTrigger::Build(object, volume.Size, volume.States).Owner().Get<Collider>()->SetEnabled(false);
        places.emplace(volume.Name, object);
        tutorialObjects.emplace_back(object);
    }
    // The tools that the tutorial hands over lie in the tool table's first two slots.
    for (const auto& [tool, step, slot] : {std::tuple(ToolTypes::Scanner, TutorialStates::CollectScanner, "ToolSlot0"),
                                           {ToolTypes::UVLamp, TutorialStates::CollectUV, "ToolSlot1"}}) {
        Object& object = scene.AddAt(Section::Tutorial, std::string(EnumName(tool)) + "Pickup", slot);
        TutorialToolPickup::Build(object, tool, step);
        tutorialObjects.emplace_back(object);
    }
    for (const TutorialStateSetting& step : TutorialSettings::Load().Steps)
        if (!step.Pointer.empty() && !places.contains(step.Pointer))
            places.emplace(step.Pointer, scene.Anchor(step.Pointer));

    // The lesson, the dark around the hole, the finger and its words lie over the HUD and under the hints.
    Object& screen = scene.Add(Section::Tutorial, "TutorialCanvas");
    kit::MakeScreen(screen, kit::Order::Tutorial);
    TutorialTaskPanel& taskPanel = TutorialTaskPanel::Build(screen);
    Object& touch = kit::AddBox(screen, "TouchWindow", box::Around(anchor::Center, {}, Vec2(0)));
    TutorialTouchWindow& touchWindow = TutorialTouchWindow::Build(touch);
    Object& finger =
        kit::AddIcon(
            screen, "kit/finger",
            {.Name = "TutorialFinger", .Box = box::Around(anchor::Center, {}, Vec2(88)), .Color = kit::theme::Accent})
            .Owner();
    Object& fingerText =
        kit::AddChip(screen, {.Name = "TutorialFingerText", .Box = box::Around(anchor::Center, {}, {460, 60})});
    Text& fingerLabel = kit::AddValue(
        fingerText, "", {.Name = "TutorialFingerLabel", .Box = box::Fill(), .Size = kit::theme::BodySize});

    LessonWindow::Build(scene.Add(Section::Tutorial, "LessonWindow"));

    const Handle<Object> controls = scene.Require<ControlUI>().Owner();
    Tutorial::Build(scene.Add(Section::Tutorial, "Tutorial"),
                    {.TaskPanel = taskPanel,
                     .TouchWindow = touchWindow,
                     .Finger = finger,
                     .FingerText = fingerText,
                     .FingerLabel = fingerLabel,
                     .Screen = screen,
                     .OpenOnFinish = {},
                     .TutorialObjects = tutorialObjects,
                     .FindPlace = [places, controls](std::string_view name) -> Object* {
                         if (const auto found = places.find(name); found != places.end()) return found->second.Get();
                         return controls ? FindByPath(*controls, name) : nullptr;
                     }});
}

} // namespace sequora
