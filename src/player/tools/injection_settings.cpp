/*
 * Loads the settings of both needles and holds them to the limits that the injection code relies
 * on.
 */
#include "player/tools/injection_settings.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const InjectionsSettings& InjectionsSettings::Load() {
    return engine::LoadSettings<InjectionsSettings>("player/injections");
}

void InjectionsSettings::Check(const engine::JsonIn& in) const {
    for (const InjectionSettings* kind : {&Syringe, &Vaccine}) {
        in.Require(!kind->Model.empty(), "Syringe", "and Vaccine must each name a model");
        // Injection divides by each of these durations to get its progress, so zero is refused as
        // well as a negative number; for the two amounts below zero is fine.
        in.Require(kind->MoveToBoneDuration > 0 && kind->InjectionDuration > 0, "Syringe",
                   "and Vaccine must take some time to go in");
    }
    in.Require(RewardPerUse.Amount >= 0, "RewardPerUse", "must not be negative");
    in.Require(FirstNVaccineWhichSuccessful >= 0, "FirstNVaccineWhichSuccessful", "must not be negative");
}

} // namespace sequora
