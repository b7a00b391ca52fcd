/*
 * Builds the check point, the camp, the Sequora pen and the other zones, each standing at a named
 * level anchor, and the screens that go with them. Objects built earlier are handed to later ones
 * by reference or handle: the buildings, the gate and the decontamination room to the camp, the
 * upgrade station to the pen, the pen to the recheck spot. What is added first in a section is
 * also enabled first and hears events first, so moving a call changes play as well as wiring.
 */
#include "scenes/game/sections.h"

#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "foundation/layers.h"
#include "npc/inspection/symptoms_ui.h"
#include "player/world/door.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/checkpoint/entrance_gate.h"
#include "zones/checkpoint/next_button.h"
#include "zones/checkpoint/next_button_ui.h"
#include "zones/developer_sign.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/clear_sequora_button.h"
#include "zones/sequora/sequora_recheck_zone.h"
#include "zones/sequora/sequora_upgrade_zone.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {
namespace {

// Shared by the walk points and the buildings, so both cover the same houses. A fourth would need
// its own CampHouse3 anchors and settings that load for index 3.
constexpr int CampHouses = 3;

/// The places of the three living houses, house by house.
std::vector<engine::Handle<engine::Object>> CampPoints(const GameScene& scene) {
    std::vector<engine::Handle<engine::Object>> points;
    // House 0 asks for the prefix "CampHouse0Point", which yields CampHouse0Point0,
    // CampHouse0Point1 and so on. The result is one flat list; each house also gets its own share
    // in BuildCampBuildings.
    for (int house = 0; house < CampHouses; ++house)
        for (const auto& point : scene.Anchors(engine::Format("CampHouse{0}Point", house))) points.push_back(point);
    return points;
}

/// Degrees that each leaf of the camp's gate swings, into the tunnel.
constexpr float CampGateOpenAngle = 90;

/// The gate in the camp's fence: it opens for walkers, and for the player once the camp is open.
engine::Handle<Door> BuildCampGate(GameScene& scene) {
    engine::Object& gate = scene.AddAt(Section::Zones, "CampGateDoor", "CampGate");
    // The model comes first, since the leaves required below are parts of it.
    engine::AddModel(gate, "props/camp/gate");
    gate.SetLayer(Layers::Trigger);
    // The centre is raised by 1.3, half the height of 2.6, so the volume rises from the gate's own
    // level.
    gate.Add<engine::BoxCollider>(engine::Vec3{2.4f, 2.6f, 5}, engine::Vec3{0, 1.3f, 0}).SetTrigger(true);
    // The leaves mirror each other: from 0 the left one turns to 90 and the right one to -90, so
    // both swing to the same side.
    std::vector<DoorData> leaves{
        {.RotateTransform = gate.Require("LeafLeft"), .OpenAngleY = CampGateOpenAngle, .CloseAngleY = 0},
        {.RotateTransform = gate.Require("LeafRight"), .OpenAngleY = -CampGateOpenAngle, .CloseAngleY = 0},
    };
    return Door::Build(gate, std::move(leaves), {.Open = "doors/gate_open", .Close = "doors/gate_close"}, 0.8f);
}

/// The stores and the living houses stand before the camp, which refreshes them.
std::pair<std::vector<engine::Handle<CampLivingHouse>>, std::vector<engine::Handle<CampResourceHouse>>>
BuildCampBuildings(GameScene& scene) {
    std::vector<engine::Handle<CampResourceHouse>> stores;
    // The anchor's name serves as the object's name too.
    for (const auto [type, anchor] :
         {std::pair{CampResourceTypes::Aid, "CampStoreAid"}, std::pair{CampResourceTypes::Food, "CampStoreFood"},
          std::pair{CampResourceTypes::Water, "CampStoreWater"}})
        stores.push_back(CampResourceHouse::Build(scene.AddAt(Section::Zones, anchor, anchor),
                                                  CampHouseResourceSettingsSO::Load(type)));
    std::vector<engine::Handle<CampLivingHouse>> houses;
    for (int house = 0; house < CampHouses; ++house) {
        const std::string name = engine::Format("CampHouse{0}", house);
        // The index picks both settings and anchors: house 1 stands at CampHouse1Station and takes
        // the CampHouse1Point, CampHouse1Bed and CampHouse1Pose groups.
        houses.push_back(CampLivingHouse::Build(scene.AddAt(Section::Zones, name + "Station", name + "Station"),
                                                CampLivingHouseSettingsSO::Load(house), scene.Anchors(name + "Point"),
                                                scene.Anchors(name + "Bed"), scene.Anchors(name + "Pose")));
    }
    // Houses lead the pair although the stores were built, and are therefore enabled, before them.
    return {std::move(houses), std::move(stores)};
}

} // namespace

/// The camp's stores and houses before the camp, the pen's upgrade station before the pen, which hands it the pen's
/// record at every load, the recheck spot after the pen, and the lever after the spot.
void BuildZonesSection(GameScene& scene) {
    CheckZone::Build(scene.AddAt(Section::Zones, "CheckZone", "CheckZone"), scene.Anchor("CheckPoint"));
    DecontaminationRoom& entrance =
        DecontaminationRoom::Build(scene.AddAt(Section::Zones, "DecontaminationRoom", "Decontamination"));
    auto [houses, stores] = BuildCampBuildings(scene);
    // The gate is built among the call's arguments, whose order C++ leaves open, so don't rely on
    // whether it or the camp's object enters the section first. Both lists are moved from and must
    // not be used afterwards.
    CampZone::Build(scene.AddAt(Section::Zones, "CampZone", "CampCenter"), CampPoints(scene),
                    scene.Anchor("CampClosed"), entrance,
                    {.Houses = std::move(houses),
                     .Stores = std::move(stores),
                     .Gate = BuildCampGate(scene),
                     .Hints = {.Enter = scene.Anchor("CampGate").Position(),
                               .Food = scene.Anchor("CampStoreFood").Position(),
                               .Aid = scene.Anchor("CampStoreAid").Position(),
                               .Water = scene.Anchor("CampStoreWater").Position(),
                               .Energy = scene.Anchor("CampGenerator").Position()}});
    SequoraUpgradeZone& upgrade =
        SequoraUpgradeZone::Build(scene.AddAt(Section::Zones, "SequoraUpgrade", "SequoraUpgrade"));
    SequoraZone& sequora = SequoraZone::Build(scene.AddAt(Section::Zones, "SequoraZone", "SequoraZone"),
                                              scene.Anchors("SequoraPlace"), upgrade);
    SequoraRecheckZone::Build(scene.AddAt(Section::Zones, "SequoraRecheckZone", "RecheckPoint"), sequora);
    ClearSequoraButton::Build(scene.AddAt(Section::Zones, "ClearSequoraButton", "SequoraLever"));
    // One anchor serves twice: as the zone's own place and as the single entry of the list it
    // receives.
    EliminationZone::Build(scene.AddAt(Section::Zones, "EliminationZone", "EliminationPoint"),
                           {scene.Anchor("EliminationPoint")});
    // Added without an anchor, unlike the button itself, which stands in the level and is enabled
    // after it.
    NextButtonUI::Build(scene.Add(Section::Zones, "NextButtonUI"));
    NextButton::Build(scene.AddAt(Section::Zones, "NextButton", "NextButton"));
    SymptomsUI::Build(scene.Add(Section::Zones, "SymptomsUI"));
    EntranceGate::Build(scene.AddAt(Section::Zones, "EntranceGate", "EntranceGate"));
    DeveloperSign::Build(scene.AddAt(Section::Zones, "DeveloperSign", "DeveloperSign"));
}

} // namespace sequora
