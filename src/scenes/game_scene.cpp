#include "scenes/game_scene.h"

#include "engine/core/enum.h"
#include "scenes/game/sections.h"

using namespace engine;

namespace sequora {
namespace {

/// One a frame, each after those that it is wired to. This order has no bearing on play; Section's has. The tutorial
/// comes after every control that a step points at.
constexpr void (*BuildOrder[])(GameScene&) = {
    BuildLevelSection,        BuildPlayerSection,   BuildToolsSection,    BuildNPCsSection,   BuildZonesSection,
    BuildBaseSection,         BuildDaySection,      BuildEconomySection,  BuildCombatSection, BuildInterfaceSection,
    BuildMonetizationSection, BuildServicesSection, BuildTutorialSection,

    BuildControllerSection,
};

} // namespace

GameScene::GameScene(Object& root) : _root(root) {
    for (const Section section : EnumValues<Section>) root.AddChild(std::string(EnumName(section)) + " section");
}

Object& GameScene::Add(Section section, std::string name) {
    return _root->Child(ToInt(section)).AddChild(std::move(name));
}

Object& GameScene::AddAt(Section section, std::string name, std::string_view anchor) {
    const Object& place = Anchor(anchor);
    Object& object = Add(section, std::move(name));
    object.SetPose(place.Position(), place.Rotation());
    return object;
}

void GameScene::BuildLevel() { _level.emplace(_root->Child(ToInt(Section::Level))); }

Routine BuildGameScene(Handle<Object> root) {
    GameScene scene(*root);
    for (const auto build : BuildOrder) {
        build(scene);
        co_await NextFrame();
    }
}

} // namespace sequora
