/*
 * Writes the research state, stage and remaining time onto the board through two entrances: one
 * for a change of state, which also shows or hides the timer, and one for the running timer's
 * figures.
 */
#include "zones/lab/lab_research_world_place_ui.h"

#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "foundation/global_functions.h"

using namespace engine;

namespace sequora {

void LabResearchWorldPlaceUI::Awake() { _stagePrefix = Localize("LabUI_Research"); }

std::string LabResearchWorldPlaceUI::StageText(int level, int totalLevels) const {
    // Levels count from 0, so level 0 of 3 reads 1/3.
    return Format("{0} {1}/{2}", _stagePrefix, level + 1, totalLevels);
}

void LabResearchWorldPlaceUI::UpdateState(LabResearchStates state, int level, int totalLevels) {
    _lastState = state;
    _statusText->SetText(Localize(Format("LabResearchStates_{0}", state)));
    const bool isResearching = state == LabResearchStates::ResearchIsActive;
    _stageText->SetText(isResearching ? StageText(level, totalLevels) : "");
    _timerContainer->SetActive(isResearching);
}

void LabResearchWorldPlaceUI::UpdateResearchState(const LabSaveData& data, int totalLevels) {
    _stageText->SetText(StageText(data.ResearchLevel, totalLevels));
    const int left = std::max(0, data.TargetTimer - data.ResearchTimer);
    // The bar empties as time passes: 150 of 600 seconds give 0.75 here and 450 in `left`. A
    // target of 0 is caught before the division.
    _timerFiller->SetFill(data.TargetTimer > 0 ? 1 - static_cast<float>(data.ResearchTimer) / data.TargetTimer : 0);
    _timerText->SetText(GlobalFunctions::GetFormattedTimeStringHHMMSS(left));
}

void LabResearchWorldPlaceUI::Show() {
    // Ends a fade still running, so that calls in a row do not compete.
    tween::Kill(*_panelGroup);
    tween::Fade(*_panelGroup, 1, 0.2f).OnRealTime();
}

} // namespace sequora
