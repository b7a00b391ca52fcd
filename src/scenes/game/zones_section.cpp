#include "scenes/game/sections.h"

#include "zones/checkpoint/check_zone.h"
#include "zones/checkpoint/entrance_gate.h"
#include "zones/checkpoint/next_button_ui.h"

namespace sequora {

void BuildZonesSection(GameScene& scene) {
    CheckZone::Build(scene.AddAt(Section::Zones, "CheckZone", "CheckZone"), scene.Anchor("CheckPoint"));
    NextButtonUI::Build(scene.Add(Section::Zones, "NextButtonUI"));
    EntranceGate::Build(scene.AddAt(Section::Zones, "EntranceGate", "EntranceGate"));
}

} // namespace sequora
