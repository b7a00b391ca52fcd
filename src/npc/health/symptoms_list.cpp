/*
 * Answers for the symptom catalogue: which entry belongs to a kind, which may be drawn today, and
 * how a mild kind worsens. The mild and infected pairs sit in one switch, InfectedFormOf, on which
 * the worsening rules and the class test in Check rest. Random draws pass through IsAllowed, while
 * lookups by kind and the zombie list take no filter. Entries are handed out as pointers into
 * Symptoms, so they hold only while that vector is unchanged.
 */
#include "npc/health/symptoms_list.h"

#include "engine/core/enum.h"
#include "engine/core/lists.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <optional>

namespace sequora {
namespace {

using enum SymptomTypes;

// A kind without a case here counts as infected, so a new mild kind needs its pair, or Check
// refuses its Suspicious entry.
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

// The first day counts: with MinDayToAddBaggage at 5, day 4 refuses fingerprints and day 5 allows
// them.
bool IsAllowed(SymptomTypes kind, const SymptomFilter& filter) {
    switch (kind) {
    case Danger_UV_VirusFingerprints: return filter.DayNumber >= filter.MinDayToAddBaggage;
    case Suspicious_Temperature:
    case Danger_Temperature: return filter.IsThermometerOpen;
    case Suspicious_Lungs:
    case Danger_Infected_Lungs: return filter.IsStethoscopeOpen;
    default: return true;
    }
}

} // namespace

const std::string& SymptomSettings::GetLocalization() const { return engine::Localize(Localization); }

const SymptomsList& SymptomsList::Load() { return engine::LoadSettings<SymptomsList>("npc/symptoms"); }

// The second loop holds each entry's Danger to the switch above: a Danger_Bite entered as
// Suspicious fails, since it has no infected form.
void SymptomsList::Check(const engine::JsonIn& in) const {
    for (const SymptomTypes kind : engine::EnumValues<SymptomTypes>)
        in.Require(GetSpecificSymptom(kind) != nullptr, "Symptoms",
                   engine::Format("must describe {0}, which the queue or the night can give", kind));
    for (const SymptomSettings& symptom : Symptoms)
        in.Require((symptom.Danger == SymptomDangerTypes::Suspicious) == HasInfectedForm(symptom.Type), "Symptoms",
                   engine::Format("has {0} in the wrong class", symptom.Type));
}

const SymptomSettings* SymptomsList::GetSpecificSymptom(SymptomTypes kind) const {
    const auto found = std::ranges::find(Symptoms, kind, &SymptomSettings::Type);
    return found == Symptoms.end() ? nullptr : &*found;
}

const SymptomSettings* SymptomsList::GetRandomSymptomOfDanger(SymptomDangerTypes danger,
                                                              const SymptomFilter& filter) const {
    std::vector<const SymptomSettings*> candidates;
    for (const SymptomSettings& symptom : Symptoms)
        if (symptom.Danger == danger && IsAllowed(symptom.Type, filter)) candidates.push_back(&symptom);
    // Pick is reached only with at least one candidate; callers must be ready for null.
    return candidates.empty() ? nullptr : engine::Random().Pick(candidates);
}

bool SymptomsList::HasInfectedForm(SymptomTypes kind) { return InfectedFormOf(kind).has_value(); }

// An infected kind does not come back as itself: Danger_Bite gives Danger_Necrosis. Ask
// HasInfectedForm first where that matters.
SymptomTypes SymptomsList::GetInfectedForm(SymptomTypes kind) { return InfectedFormOf(kind).value_or(Danger_Necrosis); }

std::vector<SymptomTypes> SymptomsList::GetZombieSymptoms() {
    return {Danger_RedEyes,    Danger_GreenSkin,   Danger_BloodyLips,    Danger_Necrosis,
            Danger_UV_RedSpot, Danger_Temperature, Danger_Infected_Lungs};
}

// Without the first test the necrosis fallback would make Danger_Bite count as included in any
// list that holds Danger_Necrosis. The test runs one way: an infected kind gives false even if its
// mild form is listed.
bool SymptomsList::IsSymptomAlreadyIncludedInAnotherForm(const std::vector<SymptomTypes>& list, SymptomTypes kind) {
    return HasInfectedForm(kind) && engine::Contains(list, GetInfectedForm(kind));
}

} // namespace sequora
