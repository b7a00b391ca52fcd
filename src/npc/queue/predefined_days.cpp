/*
 * Supplies the hand-written queues and decides which days use them. QueueFor picks a queue, or
 * none for a day that has to be generated, and GetStatuses turns its people into separate health
 * records, so later changes to those leave the settings as loaded. Check holds the authored data
 * to the limits that the rest of the queue code works with.
 */
#include "npc/queue/predefined_days.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

namespace {

/// An authored record may list only the symptoms; the rest are unplaced and unfound.
HealthStatusData Completed(HealthStatusData health) {
    // Gives the per-symptom lists one length, so an index into Symptoms fits them all: three
    // symptoms with one point become that point and two NoPoint.
    const std::size_t count = health.Symptoms.size();
    health.SymptomsPoints.resize(count, HealthStatusData::NoPoint);
    health.Detected.resize(count, false);
    health.SpraysDetected.resize(count, false);
    return health;
}

} // namespace

std::vector<HealthStatusData> PredefinedQueueSO::GetStatuses() const {
    std::vector<HealthStatusData> statuses;
    for (const PredefinedNPCData& npc : NPC) statuses.push_back(Completed(npc.Health.Snapshot()));
    return statuses;
}

const PredefinedDaysSO& PredefinedDaysSO::Load() {
    return engine::LoadSettings<PredefinedDaysSO>("npc/predefined_days");
}

void PredefinedDaysSO::Check(const engine::JsonIn& in) const {
    const auto checkQueue = [&](const PredefinedQueueSO& queue) {
        in.Require(queue.Size() >= 1 && queue.Size() <= 10, "Queue", "must hold 1 to 10 people, one for each point");
        for (const PredefinedNPCData& npc : queue.NPC) {
            const HealthStatusData& health = npc.Health;
            in.Require(health.SymptomsPoints.size() <= health.Symptoms.size(), "SymptomsPoints",
                       "must not list more points than symptoms");
            in.Require(!health.IsSuspicious() || health.Direction != SuspiciousDirections::None, "Direction",
                       "must say where a suspicious person is heading");
        }
    };
    for (const PredefinedQueueSO& queue : Queue) checkQueue(queue);
    if (UseTestPredefinedMode) checkQueue(TestQueue);
}

const PredefinedQueueSO* PredefinedDaysSO::QueueFor(int day) const {
    // Test mode comes before the range check, so every day number, even a negative one, gets the
    // test queue. Otherwise, with three authored queues, day 2 gets the last and day 3 gives null.
    if (UseTestPredefinedMode) return &TestQueue;
    return day >= 0 && day < std::ssize(Queue) ? &Queue[day] : nullptr;
}

} // namespace sequora
