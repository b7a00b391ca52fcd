#pragma once

#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"
#include "npc/npc_identity_types.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct LabResearchNPCRequirementData {
    bool UseNPCRequirement = false;
    bool UseGenderRequirement = false;
    NPCGenderStates RequiredGender = NPCGenderStates::Male;
    int Amount = 0;
    ENGINE_FIELDS(UseNPCRequirement, UseGenderRequirement, RequiredGender, Amount)
};

struct LabResearchBossRequirementData {
    bool UseBossRequirement = false;
    int Amount = 0;
    ENGINE_FIELDS(UseBossRequirement, Amount)
};

struct LabResearchBaggageRequirementData {
    bool UseBaggageRequirement = false;
    int Amount = 0;
    ENGINE_FIELDS(UseBaggageRequirement, Amount)
};

/// One stage of a vaccine's research: what it asks for, and how many minutes it runs.
struct LabResearchRequirementSO {
    int Money = 0;
    LabResearchNPCRequirementData NPC;
    LabResearchBaggageRequirementData Baggage;
    LabResearchBossRequirementData Boss;
    int ResearchDuration = 1;
    ENGINE_FIELDS(Money, NPC, Baggage, Boss, ResearchDuration)
};

/// The stages of one vaccine, in order.
struct LabResearchVaccineRequirementsSO {
    std::vector<LabResearchRequirementSO> Requirements;
    ENGINE_FIELDS(Requirements)

    const LabResearchRequirementSO& GetRequirement(int level) const;
};

/// settings/zones/lab.json: when the laboratory opens, its vaccines' stages, what a batch holds and a speed-up.
struct LabSettingsSO {
    int DayToOpenAccessToLab = 3;
    /// Used in turn, the first again after the last.
    std::vector<LabResearchVaccineRequirementsSO> VaccineRequirements;
    int VaccineReward = 0;
    int ExtraVaccineRewardPerResearch = 0;
    CurrencyData SpeedUpPrice;
    int SpeedUpMinutes = 0;
    /// The collectables that count as a boss trophy, and as lab baggage.
    std::string BossLabCollectable;
    std::vector<std::string> BaggageLabCollectables;
    ENGINE_FIELDS(DayToOpenAccessToLab, VaccineRequirements, VaccineReward, ExtraVaccineRewardPerResearch, SpeedUpPrice,
                  SpeedUpMinutes, BossLabCollectable, BaggageLabCollectables)

    static const LabSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    const LabResearchVaccineRequirementsSO& GetVaccineRequirements(int vaccine) const;
    int GetTotalLevels(int vaccine) const;
    const LabResearchRequirementSO& GetRequirement(int vaccine, int level) const;
    bool IsNeedMoreResearch(int level, int vaccine) const { return level < GetTotalLevels(vaccine); }
    int GetResearchTimeInSeconds(int vaccine, int level) const {
        return GetRequirement(vaccine, level).ResearchDuration * 60;
    }
};

} // namespace sequora
