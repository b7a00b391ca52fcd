#pragma once

#include "engine/core/calendar.h"
#include "engine/core/fields.h"
#include "npc/npc_identity_types.h"

#include <vector>

namespace sequora {

enum class LabResearchStates { WaitingForLaunchResearch, ResearchIsActive, ResearchIsFinished };

/// How far the laboratory has come with its vaccine.
struct LabSaveData {
    bool IsOpen = false;
    LabResearchStates State = LabResearchStates::WaitingForLaunchResearch;
    /// Seconds researched in the running stage, and the seconds that it needs.
    int ResearchTimer = 0;
    int TargetTimer = 0;
    /// The stage, from 0; the number of stages once the research is finished.
    int ResearchLevel = 0;
    /// Batches collected.
    int VaccineCompleted = 0;
    /// Injections given since the last batch.
    int UseVaccineAmount = 0;
    /// Local time.
    engine::DateTime LastSaveTime = engine::Calendar::Now();
    /// One entry for each zombie corpse delivered, oldest first.
    std::vector<NPCGenderStates> CollectedNPC;
    ENGINE_FIELDS(IsOpen, State, ResearchTimer, TargetTimer, ResearchLevel, VaccineCompleted, UseVaccineAmount,
                  LastSaveTime, CollectedNPC)

    /// Counts the batch and starts over with the next vaccine.
    void OnCollectVaccine();
    void OnCollectNPC(NPCGenderStates gender) { CollectedNPC.push_back(gender); }
    /// Only while a stage is running; the timer stays within 0..TargetTimer.
    void IncreaseTimer(std::int64_t seconds);
    /// Research goes on while the game is closed: adds the time since the last save.
    void UpdateRepairTimerOnLoad() { IncreaseTimer(engine::Calendar::Now() - LastSaveTime); }
};

} // namespace sequora
