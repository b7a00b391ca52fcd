#include "scenes/game/sections.h"

#include "zones/camp/camp_auto_resource_handler.h"
#include "zones/camp/camp_energy_generator.h"
#include "zones/camp/camp_info_reward_sign.h"
#include "zones/camp/camp_info_sign.h"
#include "zones/camp/camp_zone.h"
#include "zones/destruction/destroy_ragdoll_zone.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/sequora_upgrade_zone.h"
#include "zones/sequora/sequora_zone.h"
#include "zones/zone_capacity_sign.h"

namespace sequora {

/// The buildings behind the post: the camp's generator after the zones, so that the Sequora zone has set its size
/// when it counts it, and the boards after the generator; then the destruction pit.
void BuildBaseSection(GameScene& scene) {
    CampZone& camp = scene.Require<CampZone>();
    SequoraZone& pen = scene.Require<SequoraZone>();
    CampEnergyGenerator::Build(scene.AddAt(Section::Base, "CampGenerator", "CampGenerator"), camp);
    SequoraUpgradeZone::Build(scene.AddAt(Section::Base, "SequoraUpgrade", "SequoraUpgrade"), pen);
    CampAutoResourceHandler::Build(scene.Add(Section::Base, "CampAutoResourceHandler"), scene.Anchors("CampHelper"));
    ZoneCapacitySign::Build(scene.AddAt(Section::Base, "CampSign", "CampSign"), camp, "ZoneInfo_Camp");
    ZoneCapacitySign::Build(scene.AddAt(Section::Base, "SequoraSign", "SequoraSign"), pen, "ZoneInfo_Sequora");
    ZoneCapacitySign::Build(scene.AddAt(Section::Base, "EliminationSign", "EliminationSign"),
                            scene.Require<EliminationZone>(), "ZoneInfo_Elimination", false);
    CampInfoSign::Build(scene.AddAt(Section::Base, "CampInfoBoard", "CampInfoBoard"), camp);
    CampInfoRewardSign::Build(scene.AddAt(Section::Base, "CampRewardBoard", "CampRewardBoard"), camp);
    DestroyRagdollZone::Build(scene.AddAt(Section::Base, "DestroyRagdollZone", "Pit"), scene.Anchor("PitConsole"),
                              scene.Anchor("PitClosed"));
}

} // namespace sequora
