/*
 * Builds the health records of one day's queue. An authored day returns at once; otherwise the
 * free places give the size, both together give quotas for the infected and the healthy, and a
 * single walk from front to back fills each place, with suspicious people taking what the quotas
 * leave. Symptoms are drawn as each record is made, and the last suspicious person's set stays in
 * the generator between calls, so the order of generation matters.
 */
#include "npc/queue/queue_generator.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "npc/queue/predefined_days.h"
#include "npc/queue/spawn_settings.h"

#include <optional>

namespace sequora {
namespace {

using Status = NPCHealthStatusTypes;
using Direction = SuspiciousDirections;

/// Below the minimum gives the minimum, and only then is the maximum applied: a bound that crosses wins from below.
int MinimumFirstClamp(int value, int minimum, int maximum) {
    // The order shows when the bounds cross: with a minimum of 1 and a maximum of 0, a value of 0
    // gives 1, but a value of 1 gives 0.
    return value < minimum ? minimum : std::min(value, maximum);
}

/// The suspicious avoid the last suspicious NPC's symptoms for this many redraws.
constexpr int LastNpcRedraws = 20;
/// After this many redraws of any kind a repeat is accepted, and after as many more the NPC shows fewer symptoms,
/// so that a short catalogue never hangs the night.
constexpr int RedrawLimit = 60;

} // namespace

int QueueGenerator::QueueSize(const QueueDemand& demand) const {
    // Day 4 with 3 places free in the camp and 2 in Sequora asks for 3 + 2 + 4 % 3 = 6 people.
    const int size = demand.FreeInCamp + demand.FreeInSequora + demand.DayNumber % 3;
    return MinimumFirstClamp(size, static_cast<int>(_spawnSettings.SizeRange.x),
                             static_cast<int>(_spawnSettings.SizeRange.y));
}

std::vector<HealthStatusData> QueueGenerator::GenerateQueue(const QueueDemand& demand) {
    if (const PredefinedQueueSO* predefined = _predefinedSettings.QueueFor(demand.DayNumber))
        return predefined->GetStatuses();

    const int size = QueueSize(demand);
    const int camp = demand.FreeInCamp;
    const int sequora = demand.FreeInSequora;
    // Unless the size was clamped, the difference is just the day's remainder. For the 6 above it
    // is 1, which lies within the default bounds of 1 and 6 / 2 = 3.
    int infected = MinimumFirstClamp(size - camp - sequora, _spawnSettings.MinInfectedAmount,
                                     size / _spawnSettings.MaxInfectedAmountDivider);
    int healthy =
        MinimumFirstClamp(camp / 2, _spawnSettings.MinHealthyAmount, size / _spawnSettings.MaxHealthyAmountDivider);

    std::vector<HealthStatusData> statuses;
    float infectedCarry = 0;
    float healthyCarry = 0;
    int turningHealthy = 0;
    int turningInfected = 0;
    const auto add = [&](HealthStatusData health) {
        health.FillSimptoms(GenerateSymptoms(health, demand.Symptoms));
        statuses.push_back(std::move(health));
    };
    for (int place = 0; place < size; ++place) {
        if (infected > 0) {
            // A miss adds a whole 1 to the carry, so the next try cannot fail: while any infected
            // are left, at least every second place gets one.
            if (engine::Random().Value() <= 0.5f + infectedCarry) {
                add({.Status = Status::Infected});
                --infected;
                infectedCarry = 0;
                continue;
            }
            ++infectedCarry;
        }
        // The healthy are tried only past the middle, at places 4 and 5 in a line of 6, and only
        // where no infected person was put. Those of the quota who find no place there do not
        // come.
        if (place > size / 2 && healthy > 0) {
            if (engine::Random().Value() <= 0.5f + healthyCarry) {
                add({.Status = Status::Healthy});
                --healthy;
                healthyCarry = 0;
                continue;
            }
            ++healthyCarry;
        }
        // The outcome that lags is taken and a coin decides a tie, so the two counts never differ
        // by more than 1.
        const bool toInfection =
            turningHealthy != turningInfected ? turningHealthy > turningInfected : engine::Random().Value() < 0.5f;
        ++(toInfection ? turningInfected : turningHealthy);
        add({.Status = Status::Suspicious, .Direction = toInfection ? Direction::Infected : Direction::Healthy});
    }
    return statuses;
}

std::vector<SymptomTypes> QueueGenerator::GenerateSymptoms(const HealthStatusData& health,
                                                           const SymptomFilter& filter) {
    if (health.IsHealthy()) return {};

    const auto drawCount = [&] {
        return health.IsInfected() ? engine::Random().Range(static_cast<int>(_spawnSettings.SymptomsRange.x),
                                                            static_cast<int>(_spawnSettings.SymptomsRange.y) + 1)
                                   : _spawnSettings.GetSymptomsAmountForDanger(health.Direction);
    };
    int count = drawCount();
    for (int redraw = 0; count <= 0 && redraw < RedrawLimit; ++redraw) count = drawCount();
    count = std::max(count, 1);

    // An infected person's first symptoms, this many, are infection ones and the rest merely
    // suspicious: 1 and 2 for a count of 3. The floor of 1 makes a single symptom an infection
    // one.
    const int half = std::max(1, count / 2);
    int tries = 0;
    std::vector<SymptomTypes> symptoms;
    for (int index = 0; index < count; ++index) {
        const bool shouldBeInfected = index < half;
        std::optional<SymptomTypes> kind = GenerateSymptom(health.IsSuspicious(), shouldBeInfected, filter);
        // The tries are shared by all symptoms of one person, not counted afresh for each. Once
        // they reach 120, each further symptom gets a single draw, kept or dropped by the test
        // below.
        while (kind && tries < 2 * RedrawLimit && ShouldGenerateAnotherSymptom(health, symptoms, *kind, tries)) {
            kind = GenerateSymptom(health.IsSuspicious(), shouldBeInfected, filter);
            ++tries;
        }
        // Out of redraws: a repeat is still better than none, but a pair's two forms or a duplicate on a long
        // list is not, and then the NPC simply shows fewer symptoms.
        if (!kind || engine::Contains(symptoms, *kind) ||
            SymptomsList::IsSymptomAlreadyIncludedInAnotherForm(symptoms, *kind))
            continue;
        symptoms.push_back(*kind);
    }
    if (health.IsSuspicious()) _lastNpcSymptoms = symptoms;
    return symptoms;
}

std::optional<SymptomTypes> QueueGenerator::GenerateSymptom(bool isSuspicious, bool shouldBeInfected,
                                                            const SymptomFilter& filter) const {
    // The flag matters only for the infected; a suspicious person asks for suspicious symptoms
    // whichever way they are turning.
    const SymptomDangerTypes danger =
        !isSuspicious && shouldBeInfected ? SymptomDangerTypes::Infection : SymptomDangerTypes::Suspicious;
    const SymptomSettings* symptom = _symptomsList.GetRandomSymptomOfDanger(danger, filter);
    return symptom ? std::optional(symptom->Type) : std::nullopt;
}

bool QueueGenerator::ShouldGenerateAnotherSymptom(const HealthStatusData& health,
                                                  const std::vector<SymptomTypes>& symptoms, SymptomTypes kind,
                                                  int tries) const {
    // Only the first reason runs out, after 20 tries; a duplicate or another form of a listed
    // symptom is refused at any count.
    return (health.IsSuspicious() && tries < LastNpcRedraws && engine::Contains(_lastNpcSymptoms, kind)) ||
           engine::Contains(symptoms, kind) || SymptomsList::IsSymptomAlreadyIncludedInAnotherForm(symptoms, kind);
}

} // namespace sequora
