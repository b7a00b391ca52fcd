#pragma once

#include "scenes/game_scene.h"

namespace engine {
class Camera;
}

/// What stands where in the game scene, and what it is wired to.
namespace sequora {

class WeaponsHandler;

void BuildLevelSection(GameScene& scene);
void BuildDaySection(GameScene& scene);
void BuildTutorialSection(GameScene& scene);
void BuildPlayerSection(GameScene& scene);
void BuildToolsSection(GameScene& scene);
void BuildNPCsSection(GameScene& scene);
void BuildZonesSection(GameScene& scene);
void BuildBaseSection(GameScene& scene);
void BuildEconomySection(GameScene& scene);
void BuildCombatSection(GameScene& scene);
/// The weapon tool, for the tool inventory: one model of each weapon before the hands camera.
WeaponsHandler& BuildWeaponSlot(GameScene& scene, engine::Camera& handsCamera);
void BuildInterfaceSection(GameScene& scene);
void BuildMonetizationSection(GameScene& scene);
void BuildServicesSection(GameScene& scene);
void BuildControllerSection(GameScene& scene);

} // namespace sequora
