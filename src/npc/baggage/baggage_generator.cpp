/*
 * Decides who in a day's queue carries a bag and what lies in it. GenerateBaggage walks the places
 * in order, and Pack fills each bag through the picker, whose memory carries over from bag to bag.
 * A scripted day uses no chance at all: its bags come straight from the queue's entries.
 */
#include "npc/baggage/baggage_generator.h"

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "npc/queue/predefined_days.h"

#include <algorithm>
#include <cmath>

namespace sequora {
namespace {

/// Halves go to the even neighbour, and the result stays within 0..top.
int RoundedShare(float share, int of, int top) {
    // With the default rounding mode, 0.5 of 5 is 2.5 and gives 2, while 0.5 of 7 is 3.5 and gives
    // 4. The inner max keeps clamp's upper bound from falling below its lower one, which would be
    // undefined.
    return std::clamp(static_cast<int>(std::nearbyint(share * static_cast<float>(of))), 0, std::max(top, 0));
}

bool HasFingerprints(const HealthStatusData& health) {
    return health.IsInfected() &&
           std::ranges::find(health.Symptoms, SymptomTypes::Danger_UV_VirusFingerprints) != health.Symptoms.end();
}

} // namespace

const BaggageGeneratorSO& BaggageGeneratorSO::Load() { return engine::LoadSettings<BaggageGeneratorSO>("npc/baggage"); }

void BaggageGeneratorSO::Check(const engine::JsonIn& in) const {
    in.Require(MinDayToAddBaggage >= 1, "MinDayToAddBaggage", "must be a day, 1 or later");
    in.Require(MaxPartOfQueueWithBaggage >= 0 && MaxPartOfQueueWithBaggage <= 1, "MaxPartOfQueueWithBaggage",
               "must be a share, 0..1");
    in.Require(BaggageItemsAmountRange.x >= 1 && BaggageItemsAmountRange.x <= BaggageItemsAmountRange.y,
               "BaggageItemsAmountRange", "must start at 1 or above and not run backwards");
    in.Require(ChanceToAddContraband >= 0 && ChanceToAddContraband <= 1, "ChanceToAddContraband",
               "must be a chance, 0..1");
    // No upper limit is needed, as Pack cuts the result to the number of items in the bag.
    in.Require(MaxPartOfBaggageAsContraband >= 0, "MaxPartOfBaggageAsContraband", "must not be negative");
}

std::vector<NPCBaggageSaveData> BaggageGenerator::GenerateBaggage(int dayNumber,
                                                                  std::vector<HealthStatusData>& statuses) {
    const int size = static_cast<int>(statuses.size());
    std::vector<NPCBaggageSaveData> bags(statuses.size());
    // Returns before any record is touched, so on these early days fingerprints stay on the body.
    if (dayNumber < _settings.MinDayToAddBaggage) return bags;
    int quota = RoundedShare(_settings.MaxPartOfQueueWithBaggage, size, size);
    float chance = 0;
    for (int place = 0; place < size; ++place) {
        // The chance grows with each place left without a bag: at 0.25 a step, four places in a
        // row are tried at 0.25, 0.5, 0.75 and 1. A packed bag sets it back to 0.
        chance += _settings.ChanceToSpawnBaggage;
        HealthStatusData& health = statuses[place];
        const bool hasFingerprints = HasFingerprints(health);
        const bool isDrawn = engine::Random().Value() <= chance && quota >= 1;
        if (!isDrawn && !hasFingerprints) continue;
        bags[place] = Pack(size, hasFingerprints);
        // The infection now shows only on the bag.
        if (hasFingerprints) health.ClearSymptoms();
        chance = 0;
        // A bag given for fingerprints uses up the quota too and may take it below 0, which is why
        // the draw asks for at least 1.
        --quota;
    }
    return bags;
}

NPCBaggageSaveData BaggageGenerator::Pack(int queueSize, bool hasFingerprints) {
    const engine::Vec2 range = _settings.BaggageItemsAmountRange;
    // The cast drops the fraction, so the upper end needs the extra 1: with 2 to 8, a draw of 8.7
    // gives 8 items.
    const int count = static_cast<int>(engine::Random().Range(range.x, range.y + 1));
    // For a queue of 10 and a share of 0.75, 7.5 rounds to 8, and a bag of 5 items cuts that to 5.
    int contraband = RoundedShare(_settings.MaxPartOfBaggageAsContraband, queueSize, count);
    NPCBaggageSaveData bag;
    for (int item = 0; item < count; ++item) {
        BaggageTypes kind = BaggageTypes::Default;
        if (contraband > 0 && _settings.ChanceToAddContraband > engine::Random().Value()) {
            kind = BaggageTypes::Contraband;
            --contraband;
        }
        bag.AddItem({.Key = _picker.GetRandomItem(kind).Key, .HasVirus = false});
    }
    // Never on the last item, which is the one most often left in the bag.
    if (hasFingerprints) bag.Items[engine::Random().Range(0, std::max(count - 1, 1))].HasVirus = true;
    return bag;
}

std::vector<NPCBaggageSaveData> BaggageGenerator::GeneratePredefinedBaggage(const PredefinedQueueSO& queue,
                                                                            int places) {
    std::vector<NPCBaggageSaveData> bags(static_cast<std::size_t>(std::max(places, 0)));
    // Places beyond the end of the script keep their empty record.
    for (int place = 0; place < std::min(places, static_cast<int>(queue.NPC.size())); ++place)
        if (const PredefinedNPCData& npc = queue.GetNPCData(place); npc.HasPredefinedBaggage)
            bags[place] = NPCBaggageSaveData(npc.Baggage);
    return bags;
}

} // namespace sequora
