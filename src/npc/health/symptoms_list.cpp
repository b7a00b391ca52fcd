#include "npc/health/symptoms_list.h"

#include "engine/core/lists.h"

#include <optional>

namespace sequora {
namespace {

using enum SymptomTypes;

std::optional<SymptomTypes> InfectedFormOf(SymptomTypes kind) {
    switch (kind) {
    case Suspicious_YellowEyes: return Danger_RedEyes;
    case Suspicious_LightSkin: return Danger_GreenSkin;
    case Suspicious_SmallRedLips: return Danger_BloodyLips;
    case Suspicious_Scratches: return Danger_PurulentScratches;
    case Suspicious_Bruises: return Danger_Necrosis;
    case Suspicious_RedSkinSpot: return Danger_Blisters;
    case Suspicious_UV_YellowSpot: return Danger_UV_RedSpot;
    case Suspicious_UV_YellowVeins: return Danger_UV_RedVeins;
    case Suspicious_UV_Scratches: return Danger_UV_PurulentScratches;
    case Suspicious_Temperature: return Danger_Temperature;
    case Suspicious_Lungs: return Danger_Infected_Lungs;
    default: return std::nullopt;
    }
}

} // namespace

bool SymptomsList::HasInfectedForm(SymptomTypes kind) { return InfectedFormOf(kind).has_value(); }

SymptomTypes SymptomsList::GetInfectedForm(SymptomTypes kind) { return InfectedFormOf(kind).value_or(Danger_Necrosis); }

std::vector<SymptomTypes> SymptomsList::GetZombieSymptoms() {
    return {Danger_RedEyes,    Danger_GreenSkin,   Danger_BloodyLips,    Danger_Necrosis,
            Danger_UV_RedSpot, Danger_Temperature, Danger_Infected_Lungs};
}

bool SymptomsList::IsSymptomAlreadyIncludedInAnotherForm(const std::vector<SymptomTypes>& list, SymptomTypes kind) {
    return HasInfectedForm(kind) && engine::Contains(list, GetInfectedForm(kind));
}

} // namespace sequora
