/*
 * Sends NPCs to the camp, the pen, the recheck spot and the elimination chamber, and checks who is
 * admitted, when a place is held or freed, and which profits and losses follow. A decision at the
 * check point hands an NPC to a zone, which gives it a place; arrivals are then raised as events
 * where a test does not wait for a walk. Results are read from the zones, the save record and the
 * recorded global events. Tests that set the day or another part of the record do so before
 * raising the event whose handler reads it.
 */
#include "economy/notices/new_day_event_panel.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/render/particle_system.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "npc/inspection/npc_inspection.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "support/scene_points.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/sequora_recheck_zone.h"
#include "zones/sequora/sequora_upgrade_zone.h"
#include "zones/sequora/sequora_zone.h"

#include <optional>

namespace sequora {
namespace {

using namespace engine;
using Status = NPCHealthStatusTypes;
using Direction = SuspiciousDirections;

/// Counts the raises of an event about one NPC.
class Heard {
public:
    // The callback captures this, so a Heard has to stay where it was constructed for as long as
    // it listens. It counts from its construction on and keeps no reference to the NPC, which may
    // be gone by the time the count is read.
    explicit Heard(Event<NPC&>& event) : _subscription(event.Subscribe([this](NPC&) { ++_count; })) {}
    int Count() const { return _count; }

private:
    // Declared before the subscription, so it is set to zero before the first call can come and is
    // destroyed after the subscription.
    int _count = 0;
    Subscription _subscription;
};

/// The three destinations and the recheck spot, each with its places in a row, and the manager that makes people.
class Destinations : public SaveTest {
protected:
    // The build order follows what each zone takes: the camp needs the entrance and the closed
    // sign, the pen needs its upgrade station, and the recheck spot needs the pen. Publishing
    // comes last, so that the finished zones receive the record.
    Destinations() {
        manager = NPCManager::Build(Object::Create("NPCManager"));
        entrance = DecontaminationRoom::Build(Object::Create("Decontamination"));
        // Away from where people are made, so that nobody walks through it unless a test sends them.
        entrance->Owner().SetPosition({0, 0, -50});
        // The counts of points matter to the tests below: twelve in the camp, ten in the pen and
        // one in the chamber. The camp gets no houses or stores, so its size cannot come from
        // built objects here.
        camp = CampZone::Build(Object::Create("CampZone"), PointRow("Camp", 12, -10), closedSign, *entrance, {});
        sequora = SequoraZone::Build(Object::Create("SequoraZone"), PointRow("Sequora", 10, 10),
                                     SequoraUpgradeZone::Build(Object::Create("SequoraUpgrade")));
        Object& spot = Object::Create("Recheck");
        spot.SetPosition({0, 0, 20});
        recheck = SequoraRecheckZone::Build(spot, *sequora);
        elimination = EliminationZone::Build(Object::Create("EliminationZone"), PointRow("Elimination", 1, 30));
        PublishSave();
    }

    NPC& Someone(Status status, Direction direction = Direction::None) {
        // The health that the manager gave the NPC is replaced, so the test knows the truth about
        // it. Direction matters for a suspicious NPC, where it says which way the suspicion leans.
        NPC& npc = manager->GenerateNPC();
        HealthStatusData health;
        health.Status = status;
        health.Direction = direction;
        npc.SetHealth(health);
        return npc;
    }

    /// Decided at the check point; it arrives at once if it already stands at the place that it is given.
    static void Decide(NPC& npc, ZoneTypes zone) {
        // The check point is set first, so the NPC is decided from there and not from wherever it
        // was made. Completing the inspection is what makes the chosen zone take it in.
        npc.SetLocation(ZoneTypes::Check, 0);
        npc.OnInspectionCompleted(zone);
    }

    /// Decided for the pen, and settled on its place there.
    NPC& Held(Status status, Direction direction = Direction::None) {
        NPC& npc = Someone(status, direction);
        Decide(npc, ZoneTypes::Sequora);
        // The pen can name the NPC's point only after the decision has given it one, so this
        // follows Decide. The arrival is then raised by hand, which settles the NPC without a
        // walk.
        npc.SetStartPoint(sequora->Points().GetPointOfNPC(npc));
        NPC::OnReachDestinationEvent.Raise(npc, NPCNavigationTarget::Sequora);
        return npc;
    }

    // Bound by its initializer, so the object exists before the constructor body passes it to the
    // camp.
    Object& closedSign = Object::Create("CampClosed");
    Handle<NPCManager> manager;
    Handle<DecontaminationRoom> entrance;
    Handle<CampZone> camp;
    Handle<SequoraZone> sequora;
    Handle<SequoraRecheckZone> recheck;
    Handle<EliminationZone> elimination;
};

TEST_F(Destinations, TheCampsTunnelStopsTheSickWhoWalkIntoItAndLetsTheHealthyBy) {
    const Recorder spent(GlobalEventsManager::OnSpend);
    const Heard stopped(DecontaminationRoom::OnDecontaminateNPC);
    NPC& infected = Someone(Status::Infected);
    NPC& healthy = Someone(Status::Healthy);
    RunFrames(2);
    // Both are moved in together, so one count separates them: if the healthy one were stopped as
    // well, it would be 2.
    for (NPC* walker : {&infected, &healthy}) walker->Owner().SetPosition(entrance->Owner().Position());
    RunFrames(2);
    EXPECT_EQ(stopped.Count(), 1);
    ASSERT_EQ(spent.Count(), 1);
    EXPECT_EQ(std::get<0>(spent.Calls[0]), LossesTypes::DecontaminateInfected);
    EXPECT_FALSE(healthy.IsDead());
}

TEST_F(Destinations, TheChamberPaysOrFinesByWhatTheNPCTrulyWasAMomentAfterItArrives) {
    // An empty optional means that no such event may come. A zombie, or a suspicious NPC that
    // leans neither way, therefore expects neither pay nor fine.
    struct Case {
        Status Truth;
        Direction Leaning;
        std::optional<ProfitTypes> Profit;
        std::optional<LossesTypes> Loss;
    };
    const Case cases[] = {
        {Status::Suspicious, Direction::Infected, ProfitTypes::EliminateSuspiciousInfected, {}},
        {Status::Infected, Direction::None, ProfitTypes::EliminateInfected, {}},
        {Status::Suspicious, Direction::Healthy, {}, LossesTypes::EliminateSupsiciousHealthy},
        {Status::Healthy, Direction::None, {}, LossesTypes::EliminateHealthy},
        {Status::Zombie, Direction::None, {}, {}},
        {Status::Suspicious, Direction::None, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("{0} {1}", test.Truth, test.Leaning));
        // The recorders live for one case, so counts start at zero each time. The suspicious NPC
        // that leans healthy, for example, must leave earned at 0 and spent at 1.
        const Recorder earned(GlobalEventsManager::OnEarn);
        const Recorder spent(GlobalEventsManager::OnSpend);
        const Heard eliminated(EliminationZone::OnEliminateNPC);
        NPC& npc = Someone(test.Truth, test.Leaning);
        // Standing on the chamber's only point before the decision makes the arrival immediate, so
        // the times below run from Decide.
        npc.SetStartPoint(elimination->Points().GetPointOfNPC(npc));
        EXPECT_TRUE(elimination->HasFreeSpace());
        Decide(npc, ZoneTypes::Elimination);
        EXPECT_FALSE(elimination->HasFreeSpace()) << "its one place is held from the decision";
        // The two waits straddle the one second mark: at 0.9 s the NPC still lives, and at 1.1 s
        // it is gone and its place is free, which the next case needs.
        RunFor(0.9f);
        EXPECT_FALSE(npc.IsDead()) << "the end comes a second after the arrival";
        RunFor(0.2f);
        EXPECT_EQ(eliminated.Count(), 1);
        EXPECT_TRUE(elimination->HasFreeSpace());
        ASSERT_EQ(earned.Count(), test.Profit ? 1 : 0);
        ASSERT_EQ(spent.Count(), test.Loss ? 1 : 0);
        if (test.Profit) {
            EXPECT_EQ(std::get<0>(earned.Calls[0]), *test.Profit);
        }
        if (test.Loss) {
            EXPECT_EQ(std::get<0>(spent.Calls[0]), *test.Loss);
        }
    }
}

TEST_F(Destinations, AnEliminationSavedOnTheWayEndsAfterTheLoad) {
    NPC& npc = Someone(Status::Infected);
    // The place is set directly and no inspection is completed, so the load event is the only
    // thing that can start the elimination. It has to lead to the same payment as a fresh
    // decision.
    npc.SetLocation(ZoneTypes::Elimination, 0);
    const Recorder earned(GlobalEventsManager::OnEarn);
    NPCManager::OnLoadNPC.Raise(npc, npc.Data().Location);
    RunFor(1.1f);
    EXPECT_TRUE(npc.IsDead());
    ASSERT_EQ(earned.Count(), 1);
    EXPECT_EQ(std::get<0>(earned.Calls[0]), ProfitTypes::EliminateInfected);
}

TEST_F(Destinations, APlaceThatTheZoneLacksDoesNotStopALoad) {
    // These are the indices just outside each row: the camp's valid places are 0 to 11 and the
    // pen's 0 to 9. Neither zone may count such an NPC as an occupant.
    const std::pair<ZoneTypes, int> places[] = {
        {ZoneTypes::Camp, -1}, {ZoneTypes::Camp, 12}, {ZoneTypes::Sequora, -1}, {ZoneTypes::Sequora, 10}};
    for (const auto& [zone, place] : places) {
        NPC& npc = Someone(Status::Healthy);
        npc.SetLocation(zone, place);
        NPCManager::OnLoadNPC.Raise(npc, npc.Data().Location);
        RunFrames();
        EXPECT_EQ(camp->Points().Load(), 0);
        EXPECT_EQ(sequora->Points().Load(), 0);
    }
}

TEST_F(Destinations, TheNewPenOpensItsStartSizeAndFillingItIsAnnouncedOnce) {
    const SequoraZoneSettingsSO& settings = sequora->Settings();
    EXPECT_EQ(Data().Sequora.Size, settings.StartSize);
    // Counts the points whose bay is active, adding one for each true. All ten points exist from
    // the start; the bays show how many of them are bought.
    const auto bays = [this] {
        int shown = 0;
        for (const ZoneTargetPoint& point : sequora->Points().Points)
            shown += point.Point->Require("PenBay").IsActiveSelf();
        return shown;
    };
    EXPECT_EQ(bays(), settings.StartSize) << "a bay is painted for each place bought";
    const Recorder full(SequoraZone::OnFullPackSequora);
    // The bought size is the limit, not the number of points: the pen is full at its start size
    // although further points exist. Only the last of these arrivals may raise the event.
    for (int place = 0; place < settings.StartSize; ++place) Held(Status::Suspicious);
    EXPECT_EQ(full.Count(), 1);
    EXPECT_FALSE(sequora->HasFreeSpace());

    // Publishing makes the pen pull the size into its bounds and write the result back, so the
    // record itself changes and not just what is shown.
    Data().Sequora.Size = 99;
    PublishSave();
    EXPECT_EQ(Data().Sequora.Size, settings.MaximumSize) << "a saved size beyond the bounds is corrected";
    EXPECT_EQ(bays(), settings.MaximumSize);
}

TEST_F(Destinations, ATurnedPenTakesNobodyAndClearingPaysByWhatEachWasBeforeTheTurn) {
    for (int occupant = 0; occupant < 3; ++occupant) Held(Status::Zombie);
    HealthStatusData before;
    // This refers to the save record itself, so clearing and filling it sets what the pen will pay
    // by. Four entries stand against three bodies on purpose: paying by body would give three
    // events, paying by entry gives four.
    std::vector<HealthStatusData>& list = Data().NPC.ContaminationList;
    list.clear();
    for (const auto& [status, direction] :
         {std::pair(Status::Infected, Direction::None), std::pair(Status::Suspicious, Direction::Infected),
          std::pair(Status::Suspicious, Direction::Healthy), std::pair(Status::Healthy, Direction::None)}) {
        before.Status = status;
        before.Direction = direction;
        list.push_back(before);
    }
    NPCManager::OnContaminateSequora.Raise();
    EXPECT_TRUE(sequora->IsContaminated());
    EXPECT_FALSE(sequora->HasFreeSpace()) << "free places and all";
    EXPECT_EQ(sequora->GetRandomNPC()->Inspection().State(), NPCInspectionModeStates::Off)
        << "nobody is called back from a turned pen";

    const Recorder earned(GlobalEventsManager::OnEarn);
    const Recorder spent(GlobalEventsManager::OnSpend);
    const Heard cleared(SequoraZone::OnClearNPC);
    EXPECT_FALSE(sequora->IsClearProccess());
    sequora->Clear();
    EXPECT_TRUE(sequora->IsClearProccess());
    RunFrames(2);
    sequora->Owner().ForEachInTree([](Object& part) {
        if (const auto gas = part.Get<ParticleSystem>()) {
            EXPECT_TRUE(gas->IsEmitting()) << "the gas fills the pen";
        }
    });
    // The walk above passes even if it meets no particle system at all. This makes sure that there
    // is gas to check.
    EXPECT_NE(sequora->Owner().Find("ClearGas0"), nullptr);
    // Stops about half a second short of the end, counting the two frames already run. The next
    // wait of 0.6 s then carries the time past it, so the clearing is seen both running and
    // finished.
    RunFor(SequoraZone::ClearNPCCooldown - 0.5f);
    EXPECT_TRUE(sequora->IsClearProccess());
    EXPECT_EQ(cleared.Count(), 0) << "the gas takes its time";
    EXPECT_TRUE(sequora->Owner().Require("ClearGas0").Get<ParticleSystem>()->IsEmitting());
    RunFor(0.6f);
    EXPECT_FALSE(sequora->IsClearProccess());
    EXPECT_FALSE(sequora->Owner().Require("ClearGas0").Get<ParticleSystem>()->IsEmitting());
    EXPECT_EQ(cleared.Count(), 3);
    EXPECT_EQ(sequora->Load(), 0);
    EXPECT_FALSE(sequora->IsContaminated());
    EXPECT_TRUE(sequora->HasFreeSpace());
    ASSERT_EQ(earned.Count(), 2) << "two of the four were sick, whatever the number of bodies";
    ASSERT_EQ(spent.Count(), 2);
    // Events come in the order of the list. The infected entry is the first to earn, and the
    // healthy one, last in the list, is the second to cost.
    EXPECT_EQ(std::get<0>(earned.Calls[0]), ProfitTypes::ClearSequoraInfected);
    EXPECT_EQ(std::get<0>(spent.Calls[1]), LossesTypes::ClearSequoraHealthy);
}

TEST_F(Destinations, ACallBackFreesThePlaceAtOnceAndABusySpotRefusesTheNext) {
    NPC& first = Held(Status::Suspicious, Direction::Healthy);
    NPC& second = Held(Status::Suspicious, Direction::Infected);
    ASSERT_EQ(first.Inspection().State(), NPCInspectionModeStates::CallFromSequora);
    const Recorder busy(SequoraRecheckZone::OnRecheckZoneIsBusy);

    EXPECT_TRUE(first.Inspection().TryToEnterMiniGame());
    EXPECT_EQ(sequora->Load(), 1) << "the place is free before the NPC reaches the spot";
    EXPECT_EQ(first.Data().Location.Zone, ZoneTypes::Recheck);
    EXPECT_TRUE(recheck->IsBusy());

    // Entering succeeds even though the spot is taken: the refusal shows as the busy event and in
    // the unchanged location, not in the return value.
    EXPECT_TRUE(second.Inspection().TryToEnterMiniGame());
    EXPECT_EQ(busy.Count(), 1);
    EXPECT_EQ(second.Data().Location.Zone, ZoneTypes::Sequora) << "a refused NPC stays on its place";
    EXPECT_EQ(sequora->Load(), 1);
    EXPECT_EQ(second.Inspection().GetInteractionType(), InteractionTypes::CallFromSequora);
    EXPECT_TRUE(second.Inspection().IsSeenInSequora()) << "and can be called again once the spot is free";
    EXPECT_FALSE(first.Inspection().IsSeenInSequora()) << "one on its way cannot be called twice";

    // The spot has been busy since the call, but it holds the NPC only from its arrival on. That
    // has to be raised before the second inspection can be completed there.
    NPC::OnReachDestinationEvent.Raise(first, NPCNavigationTarget::RecheckZone);
    EXPECT_EQ(recheck->NPC().Get(), &first);
    // Finishing at the spot frees it, and the pen assigns a place just as it does after a decision
    // at the check point. With the second NPC still inside, the load returns to 2.
    first.OnInspectionCompleted(ZoneTypes::Sequora);
    EXPECT_FALSE(recheck->IsBusy());
    EXPECT_EQ(sequora->Load(), 2) << "sent back, it takes a new place";
}

TEST_F(Destinations, ThePenChargesItsUpkeepEveryNightEvenWhenEmpty) {
    const Recorder spent(GlobalEventsManager::OnSpend);
    DayManager::OnNewDay.Raise(Data().Day.Number + 1);
    // One new day brings several kinds of cost, so they are counted by kind and not in total. The
    // pen is empty, hence no cost per NPC.
    const auto count = [&spent](LossesTypes kind) {
        return std::ranges::count_if(spent.Calls, [kind](const auto& call) { return std::get<0>(call) == kind; });
    };
    EXPECT_EQ(count(LossesTypes::SequoraZoneCostPermanent), 1);
    EXPECT_EQ(count(LossesTypes::SequoraZoneCostPerNPC), 0);
    EXPECT_EQ(count(LossesTypes::CampZoneCostPermanent), 1);
}

TEST_F(Destinations, TheConvoyTakesTheSickFirstAndStopsAtItsSize) {
    const CampZoneSettingsSO& settings = camp->Settings();
    // The first convoy of the regular schedule, past the days that are listed by hand. The
    // assertions below stop the test early if the settings no longer fit the numbers it uses.
    const int day = settings.ManualEvacuationDays + settings.EvacuationFrequency - 1;
    ASSERT_TRUE(settings.IsEvacuationToday(day));
    ASSERT_EQ(settings.GetClosestEvacuationSize(day), 4);
    // With room for four, the convoy takes the sick one at index 2, then the healthy ones at 1 and
    // 4, then the happy one at 0. The happy one at index 3 is left.
    const NPCCampConditionTypes conditions[] = {NPCCampConditionTypes::Happy, NPCCampConditionTypes::Healthy,
                                                NPCCampConditionTypes::Sick, NPCCampConditionTypes::Happy,
                                                NPCCampConditionTypes::Healthy};
    std::vector<Handle<NPC>> occupants;
    for (const NPCCampConditionTypes condition : conditions) {
        NPC& npc = Someone(Status::Healthy);
        Decide(npc, ZoneTypes::Camp);
        npc.Data().CampState.Condition = condition;
        occupants.emplace_back(npc);
    }
    const Recorder earned(GlobalEventsManager::OnEarn);
    const Heard released(CampZone::OnReleaseNPC);
    const Recorder notices(GlobalEventsManager::OnNewDayEvent);
    Data().Day.Number = day;
    DayManager::OnNewDay.Raise(day);
    EXPECT_EQ(released.Count(), 4);
    EXPECT_EQ(camp->Load(), 1);
    EXPECT_FALSE(occupants[3]->IsDead()) << "the second happy one, on the later place, stays";
    std::vector<ProfitTypes> kinds;
    for (const auto& call : earned.Calls) kinds.push_back(std::get<0>(call));
    // Other profits may arrive on the same day, so the four only have to be among them. Each
    // listed entry needs a match of its own, so two healthy releases really have to be there.
    EXPECT_THAT(kinds, testing::IsSupersetOf({ProfitTypes::CampConvoy_Sick, ProfitTypes::CampConvoy_Healthy,
                                              ProfitTypes::CampConvoy_Healthy, ProfitTypes::CampConvoy_Happy}));
    EXPECT_TRUE(std::ranges::any_of(
        notices.Calls, [](const auto& call) { return std::get<0>(call) == NewDayEventTypes::ConvoySuccess; }));
}

TEST_F(Destinations, TheScheduleAnnouncesTheNextConvoyAndAShortLoadFailsIt) {
    const CampZoneSettingsSO& settings = camp->Settings();
    // The same first regular day as in the convoy test. The checks that follow cover both parts of
    // the schedule: the regular days by formula and the early ones from the list of manual
    // entries.
    const int regular = settings.ManualEvacuationDays + settings.EvacuationFrequency - 1;
    EXPECT_EQ(settings.GetClosestEvacuationDayNumber(regular - 1), regular)
        << "the announced day is the day that the convoy comes";
    EXPECT_FALSE(settings.IsEnoughCampLoad(regular, settings.EvacuationSize - 1));
    const int first = settings.ManualEvacuationData.front().DayNumber;
    EXPECT_TRUE(settings.IsEvacuationToday(first));
    EXPECT_FALSE(settings.IsEvacuationToday(first + 1));
    EXPECT_EQ(settings.GetClosestEvacuationDayNumber(0), first);

    const Recorder notices(GlobalEventsManager::OnNewDayEvent);
    Data().Day.Number = regular;
    // Nobody is in the camp, so this convoy falls short. The whole tuple is compared, which means
    // the notice has to carry the size that was required as well as its kind.
    DayManager::OnNewDay.Raise(regular);
    EXPECT_TRUE(std::ranges::any_of(notices.Calls, [&settings](const auto& call) {
        return call == std::tuple(NewDayEventTypes::ConvoyFail, settings.EvacuationSize);
    }));
}

TEST_F(Destinations, TheCampGrowsWithItsHousesUpToItsMaximum) {
    EXPECT_EQ(camp->Size(), camp->Settings().StartSize);
    // Level 5 is above the two levels that a shipped house sells, which pushes the sum past the
    // limit. The camp here has no built houses, so the size is worked out from the record alone.
    for (auto& [number, house] : Data().Camp.LivingHouses) house.Level = 5;
    camp->RecalculateCampSize();
    EXPECT_EQ(camp->Size(), 12);
}

TEST_F(Destinations, TheNoticesEvacuateNowSendsTheWholeCampAwayPaidAndNothingElse) {
    const NPCCampConditionTypes conditions[] = {NPCCampConditionTypes::Happy, NPCCampConditionTypes::Sick,
                                                NPCCampConditionTypes::Healthy};
    for (const NPCCampConditionTypes condition : conditions) {
        NPC& npc = Someone(Status::Healthy);
        Decide(npc, ZoneTypes::Camp);
        npc.Data().CampState.Condition = condition;
    }
    const Recorder earned(GlobalEventsManager::OnEarn);
    const Recorder spent(GlobalEventsManager::OnSpend);
    const Heard released(CampZone::OnReleaseNPC);
    // No new day is raised, so the release has to bring its payments without the costs of a night.
    NewDayEventPanel::OnEvacuationNow.Raise();
    EXPECT_EQ(released.Count(), 3);
    EXPECT_EQ(camp->Load(), 0);
    std::vector<ProfitTypes> kinds;
    for (const auto& call : earned.Calls) kinds.push_back(std::get<0>(call));
    // The exact sequence is required: sick, healthy, happy, although they moved in as happy, sick,
    // healthy. Any further profit would fail the match.
    EXPECT_THAT(kinds, testing::ElementsAre(ProfitTypes::CampConvoy_Sick, ProfitTypes::CampConvoy_Healthy,
                                            ProfitTypes::CampConvoy_Happy));
    EXPECT_EQ(spent.Count(), 0) << "no upkeep follows";
}

TEST_F(Destinations, TheEndOfTheTrainingShowsTheClosedSignAndSceneryOnlyBeforeTheCampOpens) {
    Object& board = closedSign.Require("ClosedBoard");
    Object& scenery = closedSign.Require("ClosedScenery");
    const int opening = camp->Settings().DayToOpenAccessToCamp;
    // The day before the opening, with the tutorial still unfinished: the sign is up but the
    // scenery has to wait for the training to end.
    Data().Day.Number = opening - 1;
    PublishSave();
    EXPECT_TRUE(board.IsActiveSelf());
    EXPECT_FALSE(scenery.IsActiveSelf()) << "not while the training runs";

    Data().Tutorial.IsCompleted = true;
    // Both values are in the record before the event, because its handler decides by them. On the
    // opening day itself the training's end must only take the sign down, without the notice or
    // the food.
    Data().Day.Number = opening;
    const Recorder notices(GlobalEventsManager::OnNewDayEvent);
    Tutorial::OnFinishTutorial.Raise();
    EXPECT_FALSE(board.IsActiveSelf()) << "the training ends on the opening day: no sign counting down to it";
    EXPECT_FALSE(scenery.IsActiveSelf());
    EXPECT_EQ(notices.Count(), 0);
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Food), 0) << "no opening gift from the training's end";

    // One day back, with the training now completed, the same event shows both parts. The
    // countdown is opening - (opening - 1) = 1.
    Data().Day.Number = opening - 1;
    Tutorial::OnFinishTutorial.Raise();
    EXPECT_TRUE(board.IsActiveSelf());
    EXPECT_TRUE(scenery.IsActiveSelf());
    EXPECT_EQ(board.Require("Countdown").Get<Text>()->GetText(),
              Format("{0} 1 {1}", Localize("Camp_OpenAccess"), Localize("SleepUI_NewDayEvent_Days")));
}

} // namespace
} // namespace sequora
