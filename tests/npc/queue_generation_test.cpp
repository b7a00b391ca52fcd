/*
 * Checks the generators that make up a day's line: health records, bribes and clothes. Most tests
 * reseed engine::Random and repeat over many seeds, then assert limits that must hold for any draw
 * instead of exact results. Settings are copied and changed locally to force a rule into view, and
 * authored days are kept out except where they are the subject. Several rules reach across calls,
 * so those tests keep one generator for the whole run.
 */
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "npc/health/symptoms_list.h"
#include "npc/queue/bribe_generator.h"
#include "npc/queue/clothes_generator.h"
#include "npc/queue/predefined_days.h"
#include "npc/queue/queue_generator.h"
#include "npc/queue/spawn_settings.h"
#include "support/world_test.h"

namespace sequora {
namespace {

using Status = NPCHealthStatusTypes;
using Direction = SuspiciousDirections;

/// Generated days only.
const PredefinedDaysSO NoPredefinedDays;

// One demand with the exact size it must give and the most infected and healthy people it may
// hold. The quotas are upper limits, so a queue with fewer still passes.
struct QueueCase {
    QueueDemand Demand;
    int Size;
    int InfectedQuota;
    int HealthyQuota;
};

class QueueGenerationTest : public WorldTest {
protected:
    // A copy for each test, because tests change its ranges; the catalogue is just read and stays
    // a reference.
    SpawnSettingsSO Spawn = SpawnSettingsSO::Load();
    const SymptomsList& Catalogue = SymptomsList::Load();
};

TEST_F(QueueGenerationTest, TheLineFollowsItsRulesOverManySeeds) {
    const std::vector<QueueCase> cases{
        // Day 5, four free in the camp and two in the Sequora zone, sizes 1..10: the worked example.
        {{.DayNumber = 5, .FreeInCamp = 4, .FreeInSequora = 2}, 8, 2, 2},
        // Nothing free on day 4 with sizes 3..10.
        {{.DayNumber = 4}, 3, 1, 1},
        {{.DayNumber = 12, .FreeInCamp = 9, .FreeInSequora = 6}, 10, 1, 3},
        {{.DayNumber = 3, .FreeInCamp = 1, .FreeInSequora = 0}, 3, 1, 1},
    };
    for (const QueueCase& queueCase : cases) {
        // Set before the generator is built, so the generator sees the range that belongs to this
        // case.
        Spawn.SizeRange = queueCase.Demand.DayNumber == 5 ? engine::Vec2{1, 10} : engine::Vec2{3, 10};
        QueueGenerator generator(Spawn, Catalogue, NoPredefinedDays);
        ASSERT_EQ(generator.QueueSize(queueCase.Demand), queueCase.Size);
        for (int seed = 1; seed <= 150; ++seed) {
            // Reseeded for every queue, so the seed in the trace names the random sequence behind
            // a failure. The generator itself is kept between seeds.
            engine::Random() = engine::RandomSource(seed);
            const std::vector<HealthStatusData> queue = generator.GenerateQueue(queueCase.Demand);
            SCOPED_TRACE(testing::Message() << "day " << queueCase.Demand.DayNumber << ", seed " << seed);
            ASSERT_EQ(std::ssize(queue), queueCase.Size);
            int infected = 0, healthy = 0, turningHealthy = 0, turningInfected = 0;
            for (int place = 0; place < std::ssize(queue); ++place) {
                const HealthStatusData& health = queue[place];
                infected += health.IsInfected();
                healthy += health.IsHealthy();
                turningHealthy += health.IsSuspiciousHealthy();
                turningInfected += health.IsSuspiciousInfected();
                // Places count from 0 and the division rounds down. In a line of 8, places 0 to 4
                // may not be healthy, leaving 5 to 7; in a line of 3 just place 2 is left.
                EXPECT_FALSE(health.IsHealthy() && place <= queueCase.Size / 2) << "healthy at place " << place;
                EXPECT_EQ(health.Symptoms.empty(), health.IsHealthy());
                EXPECT_EQ(health.SymptomsPoints.size(), health.Symptoms.size());
                EXPECT_EQ(health.Detected.size(), health.Symptoms.size());
                for (std::size_t index = 0; index < health.Symptoms.size(); ++index) {
                    const SymptomTypes kind = health.Symptoms[index];
                    // The symptom itself is taken out first, otherwise each one would be found as
                    // its own repeat. The second check rejects a mild sign beside its worse form,
                    // such as yellow eyes with red eyes.
                    std::vector<SymptomTypes> others = health.Symptoms;
                    others.erase(others.begin() + static_cast<std::ptrdiff_t>(index));
                    EXPECT_FALSE(engine::Contains(others, kind)) << "a repeated symptom";
                    EXPECT_FALSE(SymptomsList::IsSymptomAlreadyIncludedInAnotherForm(others, kind)) << "both forms";
                    // Nobody shows what no open tool could find, or fingerprints before there are bags.
                    EXPECT_NE(kind, SymptomTypes::Suspicious_Temperature);
                    EXPECT_NE(kind, SymptomTypes::Danger_Infected_Lungs);
                    EXPECT_NE(kind, SymptomTypes::Danger_UV_VirusFingerprints);
                    const bool isMild = SymptomsList::HasInfectedForm(kind);
                    // A suspicious person may show nothing but signs that can still worsen. An
                    // infected one may mix them with danger signs, as long as a danger sign comes
                    // first.
                    EXPECT_TRUE(isMild || !health.IsSuspicious());
                }
                if (health.IsInfected()) {
                    EXPECT_FALSE(SymptomsList::HasInfectedForm(health.Symptoms.front())) << "led by a danger sign";
                    EXPECT_LE(std::ssize(health.Symptoms), static_cast<int>(Spawn.SymptomsRange.y));
                }
            }
            EXPECT_LE(infected, queueCase.InfectedQuota);
            EXPECT_LE(healthy, queueCase.HealthyQuota);
            // Taking turns keeps the two kinds within one of each other: five doubtful people
            // split 3 and 2, not 4 and 1.
            EXPECT_LE(std::abs(turningHealthy - turningInfected), 1) << "the doubtful lean both ways in turn";
        }
    }
}

TEST_F(QueueGenerationTest, TheMinimumIsClampedFirst) {
    Spawn.SizeRange = {1, 10};
    QueueGenerator generator(Spawn, Catalogue, NoPredefinedDays);
    // One place and one free: the quota comes to clamp(0, 1, 0) = 1, so the one place may be infected.
    // With no place free it is clamp(1, 1, 0) = 0: a suspicious NPC every time.
    bool wasInfected = false;
    // The quota allows an infected person but does not force one, so the result is gathered over
    // 40 seeds and needs to be true just once.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random() = engine::RandomSource(seed);
        wasInfected |= generator.GenerateQueue({.DayNumber = 3, .FreeInCamp = 1}).front().IsInfected();
        // The same seed again, so the two queues differ in the free place and not in the random
        // sequence they start from.
        engine::Random() = engine::RandomSource(seed);
        const std::vector<HealthStatusData> alone = generator.GenerateQueue({.DayNumber = 3});
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_TRUE(alone.front().IsSuspicious());
    }
    EXPECT_TRUE(wasInfected);
}

TEST_F(QueueGenerationTest, ASuspiciousNPCAvoidsTheLastOnesSymptoms) {
    QueueGenerator generator(Spawn, Catalogue, NoPredefinedDays);
    // Kept outside the seed loop, like the generator, so the first suspicious person of a new
    // queue is also compared with the last one of the queue before. Infected and healthy people in
    // between leave it as it is.
    std::vector<SymptomTypes> last;
    int comparisons = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random() = engine::RandomSource(seed);
        for (const HealthStatusData& health : generator.GenerateQueue({.DayNumber = 7, .FreeInCamp = 3})) {
            if (!health.IsSuspicious()) continue;
            for (const SymptomTypes kind : health.Symptoms) EXPECT_FALSE(engine::Contains(last, kind));
            last = health.Symptoms;
            ++comparisons;
        }
    }
    // Shows that the loop really met suspicious people; without it, queues that held none would
    // pass unnoticed.
    EXPECT_GT(comparisons, 100);
}

TEST_F(QueueGenerationTest, AShortCatalogueGivesFewerSymptomsAndNeverHangs) {
    SymptomsList tiny;
    tiny.Symptoms = {{.Type = SymptomTypes::Suspicious_Bruises},
                     {.Type = SymptomTypes::Danger_Bite, .Danger = SymptomDangerTypes::Infection}};
    // Asks for three symptoms when the catalogue holds two, so a generator that kept drawing until
    // it had three would not finish.
    Spawn.SymptomsRange = {3, 3};
    QueueGenerator generator(Spawn, tiny, NoPredefinedDays);
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random() = engine::RandomSource(seed);
        for (const HealthStatusData& health : generator.GenerateQueue({.DayNumber = 1, .FreeInCamp = 4})) {
            if (health.IsHealthy()) continue;
            // One is still required of every unwell person. With a single mild sign in the
            // catalogue, avoiding the last person's symptoms has to give way to showing something.
            EXPECT_GE(health.Symptoms.size(), 1u);
            EXPECT_LE(health.Symptoms.size(), 2u);
        }
    }
    // A class with nothing left in it gives none, rather than a symptom of the wrong class.
    SymptomsList empty;
    // With no symptoms to choose from, people still come, whatever their status, and their lists
    // are simply empty.
    QueueGenerator bare(Spawn, empty, NoPredefinedDays);
    for (const HealthStatusData& health : bare.GenerateQueue({.DayNumber = 1})) EXPECT_TRUE(health.Symptoms.empty());
}

TEST_F(QueueGenerationTest, TheFirstDaysAreAuthoredForTheTutorial) {
    QueueGenerator generator(Spawn, Catalogue, PredefinedDaysSO::Load());
    // Days count from 0. The nine free places have no effect on the authored line, which keeps its
    // three people.
    const std::vector<HealthStatusData> first = generator.GenerateQueue({.DayNumber = 0, .FreeInCamp = 9});
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(first[0].IsInfected());
    // The order of these two does not matter; the lists checked with ElementsAre must match in
    // order too.
    EXPECT_THAT(first[0].Symptoms,
                testing::UnorderedElementsAre(SymptomTypes::Danger_RedEyes, SymptomTypes::Danger_GreenSkin));
    EXPECT_TRUE(first[1].IsSuspiciousInfected());
    EXPECT_THAT(first[1].Symptoms, testing::ElementsAre(SymptomTypes::Suspicious_Bruises));
    EXPECT_TRUE(first[2].IsHealthy());
    // Authored records must keep the same rule as generated ones: one point and one detected flag
    // for each symptom, at the same index.
    for (const HealthStatusData& health : first) {
        EXPECT_EQ(health.SymptomsPoints.size(), health.Symptoms.size());
        EXPECT_EQ(health.Detected.size(), health.Symptoms.size());
    }

    const std::vector<HealthStatusData> second = generator.GenerateQueue({.DayNumber = 1});
    ASSERT_EQ(second.size(), 4u);
    EXPECT_THAT(second[0].Symptoms, testing::ElementsAre(SymptomTypes::Suspicious_UV_YellowSpot));
    EXPECT_THAT(second[1].Symptoms, testing::ElementsAre(SymptomTypes::Suspicious_Scratches));
    EXPECT_THAT(second[1].SymptomsPoints, testing::ElementsAre(3)) << "low, on the hand";
}

TEST_F(QueueGenerationTest, OnlyOneUnwellPersonOffersMoneyAndTheFirstAuthoredBribeIsFixed) {
    BribeGeneratorSO settings = BribeGeneratorSO::Load();
    settings.BribeChance = 0.3f;
    const BribeGenerator generator(settings);
    // Six people, of whom five are unwell; the healthy one at index 4 must not offer anything.
    std::vector<HealthStatusData> statuses(6, HealthStatusData{.Status = Status::Suspicious});
    statuses[4].Status = Status::Healthy;
    int offered = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        engine::Random() = engine::RandomSource(seed);
        const std::vector<BribeData> bribes = generator.GenerateBribes(statuses);
        const int count = static_cast<int>(std::ranges::count(bribes, true, &BribeData::HasBribe));
        EXPECT_LE(count, 1);
        EXPECT_FALSE(bribes[4].HasBribe);
        // Runs over people without a bribe as well, whose amount must also be a multiple; 0 is
        // one.
        for (const BribeData& bribe : bribes) EXPECT_EQ(bribe.Amount % settings.BribeMultiplier, 0);
        offered += count;
    }
    // Tells a roll for each person from a single roll for the queue. Five rolls at 0.3 give at
    // least one success with a chance of 1 - 0.7^5, about 0.83, or some 83 queues in 100; one roll
    // would give about 30.
    EXPECT_GT(offered, 50);

    PredefinedQueueSO authored{.NPC = {{.HasPredefinedBribe = true}, {}}};
    // With false the authored bribe is worth exactly FirstBribeValue; the same queue with true,
    // below, must give another amount.
    const std::vector<BribeData> first = generator.GeneratePredefinedBribes(authored, false);
    EXPECT_TRUE(first[0].HasBribe);
    EXPECT_EQ(first[0].Amount, settings.FirstBribeValue);
    EXPECT_FALSE(first[1].HasBribe);
    EXPECT_NE(generator.GeneratePredefinedBribes(authored, true)[0].Amount, settings.FirstBribeValue);
}

TEST_F(QueueGenerationTest, ClothesHideSymptomsAndRecentPiecesWaitTheirTurn) {
    ClothesGeneratorSO settings = ClothesGeneratorSO::Load();
    // Chances of 0 and 1 take luck out of it: everybody gets a hat, nobody a mask, and glasses can
    // come from the symptom alone. No seed is needed for the checks on glasses and masks.
    settings.HatChance = 1;
    settings.GlassesChance = 0;
    settings.GlassesChanceWithSymptom = 1;
    settings.MaskChance = 0;
    settings.MaskChanceWithSymptom = 0;
    ClothesGenerator generator(settings);
    HealthStatusData yellowEyes{.Status = Status::Suspicious};
    yellowEyes.FillSimptoms({SymptomTypes::Suspicious_YellowEyes});
    const std::vector<ClothesData> clothes = generator.GenerateClothes({HealthStatusData{}, yellowEyes});
    EXPECT_EQ(clothes[0].Glasses, GlobalConstants::NO_CLOTHES);
    EXPECT_NE(clothes[1].Glasses, GlobalConstants::NO_CLOTHES) << "glasses over yellow eyes";
    EXPECT_EQ(clothes[1].Mask, GlobalConstants::NO_CLOTHES);

    // Five hats are remembered, but never every hat there is.
    const std::size_t remembered = std::min<std::size_t>(5, settings.ClothesList.Hats.size() - 1);
    // Needs at least three hats, since min(5, 3 - 1) is 2. With six hats five are remembered,
    // which leaves one free for each draw.
    ASSERT_GT(remembered, 1u);
    std::vector<int> hats;
    // One person a call, so a hat can be held back just by what the generator remembers from
    // earlier calls.
    for (int day = 0; day < 40; ++day)
        for (const ClothesData& piece : generator.GenerateClothes({HealthStatusData{}})) hats.push_back(piece.Hat);
    for (std::size_t index = 0; index < hats.size(); ++index)
        for (std::size_t before = index >= remembered ? index - remembered : 0; before < index; ++before)
            EXPECT_NE(hats[index], hats[before]) << "a hat came back too soon";
}

TEST_F(QueueGenerationTest, TheChristmasHatIsTheLastAndComesInItsTurnOrByItsChance) {
    NPCClothesListSO list = ClothesGeneratorSO::Load().ClothesList;
    ASSERT_EQ(list.Hats.back(), "clothes/hat_christmas");
    // GetRandomHat returns an index into Hats, so the last piece is recognised by its position.
    // Adding a hat after it would break this, which is why the name is asserted first.
    const int christmas = static_cast<int>(list.Hats.size()) - 1;
    struct Case {
        // Empty means that the list has no Christmas setting at all, which is a different case
        // from a setting with chance 0. Both must give the plain uniform share.
        std::optional<float> Chance;
        float Least, Most;
    };
    // Over 2000 draws of six hats, the uniform pick alone gives about a sixth.
    for (const Case& check : {Case{std::nullopt, 0.1f, 0.25f}, Case{0.0f, 0.1f, 0.25f}, Case{0.9f, 0.85f, 0.97f}}) {
        // Assigned in every round, so the setting of one case does not carry over to the next.
        list.ChristmasHatConfig = check.Chance ? std::optional(ChristmasHatSettings{*check.Chance}) : std::nullopt;
        int count = 0;
        for (int draw = 0; draw < 2000; ++draw) {
            const int hat = list.GetRandomHat();
            ASSERT_TRUE(hat >= 0 && hat <= christmas);
            count += hat == christmas;
        }
        const float share = static_cast<float>(count) / 2000;
        // For 0.9 the share lies a little above the chance if a miss falls back on the uniform
        // pick: 0.9 + 0.1 / 6 is about 0.917. The bands are wide because the draws are not seeded
        // here: 0.1 to 0.25 means 200 to 500 hits in 2000, around an expected 333. A printed -1
        // stands for the case without a setting.
        EXPECT_TRUE(share >= check.Least && share <= check.Most) << check.Chance.value_or(-1) << ": " << share;
    }
}

} // namespace
} // namespace sequora
