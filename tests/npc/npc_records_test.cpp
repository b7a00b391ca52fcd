/*
 * Checks how health, location and camp records change when a day passes, a syringe is used or
 * people move. The health tests start from a suspicious record whose symptoms are all found, call
 * OnNewDay or SetInjectedState, and read the fields back. The list test edits records it shares
 * with the list, and the camp test runs UpdateCondition over a table of supplies.
 */
#include "npc/health/symptoms_list.h"
#include "npc/npc_list_save_data.h"
#include "support/world_test.h"

namespace sequora {
namespace {

using enum SymptomTypes;
using Status = NPCHealthStatusTypes;
using Direction = SuspiciousDirections;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

HealthStatusData FoundSuspicious(Direction direction, const std::vector<SymptomTypes>& symptoms) {
    HealthStatusData health{.Status = Status::Suspicious, .Direction = direction, .MeasuredTemperature = 37.5f};
    health.FillSimptoms(symptoms);
    // Has to follow FillSimptoms: flip turns over the entries that exist, so there must already be
    // one for each symptom.
    health.Detected.flip();
    return health;
}

using NPCRecordsTest = WorldTest;

TEST_F(NPCRecordsTest, MildSymptomsWorsenInPlaceAndMustBeFoundAgain) {
    HealthStatusData health = FoundSuspicious(Direction::Infected, {Suspicious_YellowEyes, Suspicious_Bruises});
    health.SymptomsPoints = {0, 3};
    health.OnNewDay();

    EXPECT_TRUE(health.IsInfected());
    // Each sign is replaced at its own index, so points 0 and 3 still belong to the right
    // symptoms. What had been found moves to the Old lists, and the new signs start undetected.
    EXPECT_THAT(health.Symptoms, ElementsAre(Danger_RedEyes, Danger_Necrosis));
    EXPECT_THAT(health.SymptomsPoints, ElementsAre(0, 3));
    EXPECT_EQ(health.GetDetectedSymptomsAmount(), 0);
    EXPECT_THAT(health.OldSymptoms, ElementsAre(Suspicious_YellowEyes, Suspicious_Bruises));
    EXPECT_THAT(health.OldSymptomsDetected, ElementsAre(true, true));
    EXPECT_EQ(health.MeasuredTemperature, 0);
    EXPECT_FALSE(health.GetDetectedBySpray(0));
}

TEST_F(NPCRecordsTest, ASymptomThatCannotWorsenMakesAZombie) {
    // Danger_Bite sits between two mild signs to show that one such entry settles the outcome. The
    // zombie symptoms then replace the whole list, and OldSymptoms stays empty.
    HealthStatusData health = FoundSuspicious(Direction::Infected, {Suspicious_Lungs, Danger_Bite, Suspicious_Bruises});
    health.OnNewDay();
    EXPECT_TRUE(health.IsZombie());
    EXPECT_EQ(health.Symptoms, SymptomsList::GetZombieSymptoms());
    EXPECT_THAT(health.SymptomsPoints, Each(HealthStatusData::NoPoint));
    EXPECT_THAT(health.OldSymptoms, IsEmpty());
}

TEST_F(NPCRecordsTest, TheSyringeShowsAtOnceWhatTheNightWouldBring) {
    for (const auto& [direction, outcome] : {std::pair(Direction::Healthy, Status::Healthy),
                                             {Direction::Infected, Status::Infected},
                                             {Direction::None, Status::Suspicious}}) {
        HealthStatusData injected = FoundSuspicious(direction, {Suspicious_Scratches});
        // Copied before SetInjectedState, so both paths start from the same record.
        HealthStatusData slept = injected;
        injected.SetInjectedState();
        slept.OnNewDay();
        EXPECT_EQ(injected.Status, outcome);
        EXPECT_EQ(slept.Status, outcome);
        EXPECT_TRUE(injected.IsAllSymptomsDetected());
        EXPECT_FALSE(injected.Snapshot().IsInjectSyringe);
        EXPECT_EQ(slept.Symptoms.empty(), direction == Direction::Healthy);
    }
}

TEST_F(NPCRecordsTest, TheListAnswersFromTheLiveRecords) {
    NPCListSaveData list;
    EXPECT_TRUE(list.IsReadyToSpawnQueue());
    EXPECT_FALSE(list.IsSequoraInfected());

    const auto first = std::make_shared<NPCSaveData>();
    const auto second = std::make_shared<NPCSaveData>();
    // The pointers are handed over once; later edits through first and second must show in the
    // answers without another UpdateNPC.
    list.UpdateNPC({first, second});
    first->Location = {ZoneTypes::Sequora};
    first->Health->SetZombieState();
    second->Location = {ZoneTypes::Check};
    EXPECT_FALSE(list.IsReadyToSpawnQueue());
    EXPECT_TRUE(list.IsSequoraInfected());

    // The zombie has not changed, yet both answers turn round: IsSequoraInfected also depends on
    // who else is in the zone.
    second->Location = {ZoneTypes::Sequora};
    EXPECT_TRUE(list.IsReadyToSpawnQueue());
    EXPECT_FALSE(list.IsSequoraInfected());
}

TEST_F(NPCRecordsTest, ANightInTheCampDependsOnItsSupplies) {
    using enum NPCCampConditionTypes;
    // Aid matters to the sick: without it Sick stays Sick, while Healthy still rises to Happy.
    // Missing food drops Happy to Sick, missing water just to Healthy.
    const struct {
        NPCCampConditionTypes Before;
        bool Aid, Food, Water;
        NPCCampConditionTypes After;
    } nights[] = {{Sick, true, true, true, Healthy},   {Sick, false, true, true, Sick},
                  {Sick, true, false, true, Sick},     {Happy, true, false, true, Sick},
                  {Happy, true, true, false, Healthy}, {Healthy, false, true, true, Happy}};
    // Bound by reference so that &night - nights gives the row's index; a copy would lie outside
    // the array.
    for (const auto& night : nights) {
        NPCCampStatusSaveData status{night.Before};
        status.UpdateCondition(night.Aid, night.Food, night.Water);
        EXPECT_EQ(status.Condition, night.After) << &night - nights;
    }
}

} // namespace
} // namespace sequora
