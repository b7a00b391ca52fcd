#pragma once

#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"

#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

/// How one kind of needle goes in.
struct InjectionSettings {
    /// Under content/props/.
    std::string Model;
    /// Seconds to reach the body, and of the plunging.
    float MoveToBoneDuration = 0.5f;
    float InjectionDuration = 2;
    /// How far the plunger travels, in metres.
    float PlungerTravel = 0.05f;
    std::string InjectionClip;
    std::string CompleteHealthyClip;
    std::string CompleteInfectedClip;
    ENGINE_FIELDS(Model, MoveToBoneDuration, InjectionDuration, PlungerTravel, InjectionClip, CompleteHealthyClip,
                  CompleteInfectedClip)
};

/// settings/player/injections.json: the syringe, which tells for certain, and the vaccine, which may cure.
struct InjectionsSettings {
    InjectionSettings Syringe;
    InjectionSettings Vaccine;
    /// Paid for curing someone infected, or on the way to it.
    CurrencyData RewardPerUse = CurrencyData::Soft(40);
    /// The chance of a cure with one completed research, and what each further one adds.
    float StartVaccineChance = 0.3f;
    float ExtraChancePerResearch = 0.1f;
    /// The first vaccines of a game always work.
    int FirstNVaccineWhichSuccessful = 3;
    ENGINE_FIELDS(Syringe, Vaccine, RewardPerUse, StartVaccineChance, ExtraChancePerResearch,
                  FirstNVaccineWhichSuccessful)

    static const InjectionsSettings& Load();
    void Check(const engine::JsonIn& in) const;

    float VaccineChance(int completedResearches) const {
        return StartVaccineChance + ExtraChancePerResearch * static_cast<float>(completedResearches - 1);
    }
};

} // namespace sequora
