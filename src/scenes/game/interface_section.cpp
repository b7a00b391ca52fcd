#include "scenes/game/sections.h"

#include "ui/feedback/inspection_feedback_ui.h"
#include "ui/money/change_money_panel_spawner.h"

namespace sequora {

void BuildInterfaceSection(GameScene& scene) {
    InspectionFeedbackUI::Build(scene.Add(Section::Interface, "InspectionFeedback"));
    ChangeMoneyPanelSpawner::Build(scene.Add(Section::Interface, "MoneyPopups"));
}

} // namespace sequora
