/*
 * Checks how bags are dealt out to a day's queue and what goes into them. A test adjusts its
 * settings, builds a generator from them and hands it a queue; the result has one record per
 * person, in the order of the queue. The generator also writes to the queue it is given, since
 * fingerprints move from a body onto an item, so tests look at both afterwards. Rules that depend
 * on chance are repeated over many seeds, and the item picker is tested alone.
 */
#include "engine/core/random.h"
#include "npc/baggage/baggage_generator.h"
#include "support/world_test.h"

#include <algorithm>

namespace sequora {
namespace {

using Status = NPCHealthStatusTypes;

// The entries are identical, so a difference between places comes from the generator or from an
// entry that a test replaces.
std::vector<HealthStatusData> Queue(int size, Status status = Status::Suspicious) {
    return std::vector<HealthStatusData>(static_cast<std::size_t>(size), HealthStatusData{.Status = status});
}

HealthStatusData WithFingerprints() {
    HealthStatusData health{.Status = Status::Infected};
    health.FillSimptoms({SymptomTypes::Danger_RedEyes, SymptomTypes::Danger_UV_VirusFingerprints});
    return health;
}

int Carried(const std::vector<NPCBaggageSaveData>& bags) {
    return static_cast<int>(std::ranges::count(bags, true, &NPCBaggageSaveData::HasBaggage));
}

class BaggageGenerationTest : public WorldTest {
protected:
    // Held by value, so a test can change chances and shares without altering the loaded settings;
    // the item list is only read and stays a reference.
    BaggageGeneratorSO Settings = BaggageGeneratorSO::Load();
    const BaggageItemsList& Items = BaggageItemsList::Load();
};

TEST_F(BaggageGenerationTest, TheContentHasEnoughOfEachKindAndALandingPlaceForEveryItem) {
    // Seven is one more than the six recent draws the picker avoids, which leaves an item to draw:
    // 7 - 6 = 1.
    for (const BaggageTypes kind : {BaggageTypes::Default, BaggageTypes::Contraband})
        EXPECT_GE(std::ranges::count(Items.Items, kind, &BaggageCollectableSO::BaggageType), 7);
    EXPECT_GE(std::ranges::count(Items.Items, true, &BaggageCollectableSO::IsLabCollectable), 2);
    // The upper end is truncated and one is added, so a range ending at 3 would allow 4 items.
    EXPECT_EQ(Settings.MaxItems(), static_cast<int>(Settings.BaggageItemsAmountRange.y) + 1);
}

TEST_F(BaggageGenerationTest, AShareOfTheQueueCarriesBagsFromTheirFirstDay) {
    Settings.ChanceToSpawnBaggage = 1;
    Settings.MaxPartOfQueueWithBaggage = 0.5f;
    // Halves round to the even neighbour.
    const std::pair<int, int> quotas[] = {{5, 2}, {7, 4}, {1, 0}, {4, 2}};
    // 5 * 0.5 = 2.5 gives 2 bags, but 7 * 0.5 = 3.5 gives 4; for one person 0.5 gives 0, so nobody
    // carries.
    for (const auto& [size, quota] : quotas) {
        BaggageGenerator generator(Settings, Items);
        std::vector<HealthStatusData> queue = Queue(size);
        const std::vector<NPCBaggageSaveData> bags = generator.GenerateBaggage(Settings.MinDayToAddBaggage, queue);
        ASSERT_EQ(std::ssize(bags), size);
        EXPECT_EQ(Carried(bags), quota) << "a queue of " << size;
        // With a chance of 1 the first places take them.
        for (int place = 0; place < size; ++place) EXPECT_EQ(bags[place].HasBaggage, place < quota);
    }

    BaggageGenerator generator(Settings, Items);
    std::vector<HealthStatusData> early = Queue(6);
    // A day too early even an infected person gets no bag, and with no item to take the
    // fingerprints the symptoms must stay.
    early[2] = WithFingerprints();
    EXPECT_EQ(Carried(generator.GenerateBaggage(Settings.MinDayToAddBaggage - 1, early)), 0);
    EXPECT_EQ(early[2].Symptoms.size(), 2u) << "the body keeps its symptoms";
}

TEST_F(BaggageGenerationTest, ABagHoldsItsCountAndNoMoreContrabandThanTheQueueAllows) {
    Settings.ChanceToAddContraband = 1;
    Settings.MaxPartOfBaggageAsContraband = 0.25f;
    for (int seed = 1; seed <= 60; ++seed) {
        // Reseeded before the generator is built, so each pass starts from a known state of its
        // own.
        engine::Random() = engine::RandomSource(seed);
        BaggageGenerator generator(Settings, Items);
        std::vector<HealthStatusData> queue = Queue(8);
        for (const NPCBaggageSaveData& bag : generator.GenerateBaggage(Settings.MinDayToAddBaggage, queue)) {
            if (!bag.HasBaggage) continue;
            const int count = static_cast<int>(bag.Items.size());
            EXPECT_GE(count, Settings.BaggageItemsAmountRange.x);
            EXPECT_LE(count, Settings.MaxItems());
            // The limit is two pieces of contraband, so a bag with a single item holds one and a
            // bag of five holds two.
            const auto contraband = std::ranges::count_if(bag.Items, [&](const BaggageItemSaveData& item) {
                return Items.GetItemByKey(item.Key).IsContraband();
            });
            // 0.25 of 8, all of it while the chance is certain.
            EXPECT_EQ(contraband, std::min(2, count));
            for (const BaggageItemSaveData& item : bag.Items) EXPECT_TRUE(Items.HasItem(item.Key));
        }
    }
}

TEST_F(BaggageGenerationTest, FingerprintsMoveOntoOneItemThatIsNeverTheLast) {
    // With no quota, the one bag can only come from the infected person at place 3.
    Settings.MaxPartOfQueueWithBaggage = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        engine::Random() = engine::RandomSource(seed);
        BaggageGenerator generator(Settings, Items);
        std::vector<HealthStatusData> queue = Queue(5);
        queue[3] = WithFingerprints();
        const std::vector<NPCBaggageSaveData> bags = generator.GenerateBaggage(Settings.MinDayToAddBaggage, queue);
        ASSERT_EQ(Carried(bags), 1) << "no quota, but the infected one carries a bag";
        const NPCBaggageSaveData& bag = bags[3];
        ASSERT_TRUE(bag.HasBaggage);
        EXPECT_EQ(std::ranges::count(bag.Items, true, &BaggageItemSaveData::HasVirus), 1);
        // A single item is also the last one and has to take the virus, so the rule starts at two
        // items.
        if (bag.Items.size() > 1) {
            EXPECT_FALSE(bag.Items.back().HasVirus);
        }
        // Both symptoms leave the body, the red eyes as well as the fingerprints, yet the person
        // still counts as infected.
        EXPECT_TRUE(queue[3].Symptoms.empty());
        EXPECT_TRUE(queue[3].Detected.empty());
        EXPECT_TRUE(queue[3].IsInfected());
    }
}

TEST_F(BaggageGenerationTest, NoItemRepeatsOneOfTheLastSixWhileOthersRemain) {
    BaggageItemPicker picker(Items);
    std::vector<std::string> drawn;
    for (int draw = 0; draw < 60; ++draw) drawn.push_back(picker.GetRandomItem(BaggageTypes::Default).Key);
    // Early draws have fewer predecessors: draw 2 is compared with 1 and 0, draw 10 with 9 down to
    // 4.
    for (std::size_t index = 0; index < drawn.size(); ++index)
        for (std::size_t back = 1; back <= std::min<std::size_t>(index, 6); ++back)
            EXPECT_NE(drawn[index], drawn[index - back]) << "draw " << index;
}

} // namespace
} // namespace sequora
