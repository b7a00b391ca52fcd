/*
 * Loads the laboratory's settings, checks them and picks a stage's requirements by vaccine and
 * level. A vaccine number wraps round its list while a level is held at the ends, so the lookups
 * rely on non-empty lists, which Check demands.
 */
#include "zones/lab/lab_settings.h"

#include "engine/core/math.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const LabResearchRequirementSO& LabResearchVaccineRequirementsSO::GetRequirement(int level) const {
    // Once the research is finished the level equals the number of stages: with 3 stages, level 3
    // gives the last, index 2.
    return Requirements.at(engine::Clamp(level, 0, static_cast<int>(Requirements.size()) - 1));
}

const LabSettingsSO& LabSettingsSO::Load() { return engine::LoadSettings<LabSettingsSO>("zones/lab"); }

void LabSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(DayToOpenAccessToLab >= 0, "DayToOpenAccessToLab", "must not be negative");
    in.Require(!VaccineRequirements.empty(), "VaccineRequirements", "must list at least one vaccine");
    for (const LabResearchVaccineRequirementsSO& vaccine : VaccineRequirements) {
        in.Require(!vaccine.Requirements.empty(), "VaccineRequirements", "must give every vaccine a stage");
        for (const LabResearchRequirementSO& stage : vaccine.Requirements) {
            // A minute at least also keeps TargetTimer above 0 for a started stage.
            in.Require(stage.ResearchDuration >= 1, "VaccineRequirements", "must run every stage a minute at least");
            in.Require(stage.Money >= 0, "VaccineRequirements", "must not pay for a stage");
            // An empty name is refused only if a stage asks for a trophy; the baggage list below
            // follows the same rule.
            in.Require(!stage.Boss.UseBossRequirement || !BossLabCollectable.empty(), "BossLabCollectable",
                       "must name the trophy that a stage asks for");
            in.Require(!stage.Baggage.UseBaggageRequirement || !BaggageLabCollectables.empty(),
                       "BaggageLabCollectables", "must name the baggage that a stage asks for");
        }
    }
    in.Require(VaccineReward >= 1, "VaccineReward", "must give a batch at least one vaccine");
    in.Require(SpeedUpPrice.Amount >= 0 && SpeedUpMinutes >= 1, "SpeedUpMinutes", "must shorten a stage");
}

const LabResearchVaccineRequirementsSO& LabSettingsSO::GetVaccineRequirements(int vaccine) const {
    const int count = static_cast<int>(VaccineRequirements.size());
    // Adding count before the second remainder keeps the index from going negative: of 3 vaccines,
    // 4 gives 1 and -1 gives 2.
    return VaccineRequirements.at(((vaccine % count) + count) % count);
}

int LabSettingsSO::GetTotalLevels(int vaccine) const {
    return static_cast<int>(GetVaccineRequirements(vaccine).Requirements.size());
}

const LabResearchRequirementSO& LabSettingsSO::GetRequirement(int vaccine, int level) const {
    return GetVaccineRequirements(vaccine).GetRequirement(level);
}

} // namespace sequora
