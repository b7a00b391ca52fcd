/*
 * Resets the research record after a collected batch and advances the running stage's timer.
 */
#include "zones/lab/lab_save_data.h"

#include "engine/core/math.h"

namespace sequora {

void LabSaveData::OnCollectVaccine() {
    State = LabResearchStates::WaitingForLaunchResearch;
    ResearchTimer = 0;
    TargetTimer = 0;
    ResearchLevel = 0;
    UseVaccineAmount = 0;
    ++VaccineCompleted;
    LastSaveTime = engine::Calendar::Now();
}

void LabSaveData::IncreaseTimer(std::int64_t seconds) {
    if (State != LabResearchStates::ResearchIsActive) return;
    // The sum is taken in 64 bits, so a long absence is cut to TargetTimer before it is narrowed
    // to int.
    ResearchTimer = static_cast<int>(engine::Clamp<std::int64_t>(ResearchTimer + seconds, 0, TargetTimer));
}

} // namespace sequora
