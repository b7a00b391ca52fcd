#pragma once

#include "scenes/game_scene.h"

/// What stands where in the game scene, and what it is wired to.
namespace sequora {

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
void BuildInterfaceSection(GameScene& scene);
void BuildMonetizationSection(GameScene& scene);
void BuildServicesSection(GameScene& scene);
void BuildControllerSection(GameScene& scene);

} // namespace sequora
