#include "scenes/game/sections.h"

#include "engine/core/format.h"
#include "npc/inspection/symptoms_ui.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/checkpoint/entrance_gate.h"
#include "zones/checkpoint/next_button_ui.h"
#include "zones/developer_sign.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/clear_sequora_button.h"
#include "zones/sequora/sequora_recheck_zone.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {
namespace {

/// The places of the three living houses, house by house, as their levels open them.
std::vector<engine::Handle<engine::Object>> CampPoints(const GameScene& scene) {
    std::vector<engine::Handle<engine::Object>> points;
    for (int house = 0; house < 3; ++house)
        for (const auto& point : scene.Anchors(engine::Format("CampHouse{0}Point", house))) points.push_back(point);
    return points;
}

} // namespace

/// The recheck spot after its zone, and the lever after the spot.
void BuildZonesSection(GameScene& scene) {
    CheckZone::Build(scene.AddAt(Section::Zones, "CheckZone", "CheckZone"), scene.Anchor("CheckPoint"));
    DecontaminationRoom& entrance =
        DecontaminationRoom::Build(scene.AddAt(Section::Zones, "DecontaminationRoom", "Decontamination"));
    CampZone::Build(scene.AddAt(Section::Zones, "CampZone", "CampCenter"), CampPoints(scene),
                    scene.Anchor("CampClosed"), entrance);
    SequoraZone& sequora =
        SequoraZone::Build(scene.AddAt(Section::Zones, "SequoraZone", "SequoraZone"), scene.Anchors("SequoraPlace"));
    SequoraRecheckZone::Build(scene.AddAt(Section::Zones, "SequoraRecheckZone", "RecheckPoint"), sequora);
    ClearSequoraButton::Build(scene.AddAt(Section::Zones, "ClearSequoraButton", "SequoraLever"));
    EliminationZone::Build(scene.AddAt(Section::Zones, "EliminationZone", "EliminationPoint"),
                           {scene.Anchor("EliminationPoint")});
    NextButtonUI::Build(scene.Add(Section::Zones, "NextButtonUI"));
    SymptomsUI::Build(scene.Add(Section::Zones, "SymptomsUI"));
    EntranceGate::Build(scene.AddAt(Section::Zones, "EntranceGate", "EntranceGate"));
    DeveloperSign::Build(scene.AddAt(Section::Zones, "DeveloperSign", "DeveloperSign"));
}

} // namespace sequora
