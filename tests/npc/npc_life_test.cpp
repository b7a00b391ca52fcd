/*
 * Runs the NPC manager and the queue as one scene and checks an NPC's life from spawning at the
 * gate through inspection, illness, attack and death to saving and reuse. Each test calls
 * StartScene, which brings a first queue of three: index 0 is infected, 1 suspicious and 2
 * healthy. Tests then raise events or call the NPC directly, and read the outcome from events,
 * from the shared save data and from the animator. After a restart the scene is built anew, so
 * NPCs have to be fetched again.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "foundation/day_manager.h"
#include "foundation/layers.h"
#include "foundation/save/save_data.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/health/npc_health.h"
#include "npc/health/old_symptom_point.h"
#include "npc/health/symptom_detection_filler.h"
#include "npc/health/symptom_object.h"
#include "npc/identity/npc_info.h"
#include "npc/identity/npc_thought.h"
#include "npc/identity/npc_thought_settings.h"
#include "npc/motion/npc_agent.h"
#include "npc/motion/npc_animation_settings.h"
#include "npc/motion/npc_animator.h"
#include "npc/motion/npc_movement_settings.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "npc/queue/queue_capacity_sign.h"
#include "npc/queue/queue_system.h"
#include "player/interaction/clothes_interactable.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "zones/camp/camp_zone.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/destruction/destroy_npc_zone_settings.h"

namespace sequora {
namespace {

using Status = NPCHealthStatusTypes;
using enum SymptomTypes;

/// Counts the raises of an event whose arguments may be scene objects, and keeps the NPC of the last one.
template <class... Args> class Heard {
public:
    // The handler captures this, so a Heard must stay where it was constructed. The subscription
    // is the last field, which means that the fields the handler writes are initialised before it
    // can run.
    explicit Heard(engine::Event<Args...>& event)
        : _subscription(event.Subscribe([this](Args... arguments) {
              ++Count;
              ((Keep(arguments)), ...);
          })) {}

    int Count = 0;
    // A plain pointer that is not cleared when the NPC dies or returns to the pool; use it to
    // compare addresses.
    const NPC* Last = nullptr;
    // The integer arguments of all raises in one row, in order of arrival: a single call from the
    // queue of three leaves 3, 2 here.
    std::vector<int> Numbers;

private:
    // Overload resolution sorts the arguments: an NPC& sets Last, an int is appended to Numbers,
    // and other types fall to the empty template. An event that passed a const NPC& would also
    // fall there and leave Last unset.
    void Keep(NPC& npc) { Last = &npc; }
    void Keep(int number) { Numbers.push_back(number); }
    template <class T> void Keep(const T&) {}

    engine::Subscription _subscription;
};

/// The manager and the queue, with the queue's points where the post has them.
class NPCLifeTest : public SaveTest {
protected:
    // Builds the scene without publishing the save, so a test can still add objects or listeners
    // before StartScene.
    NPCLifeTest() { BuildScene(); }

    void BuildScene() {
        // BuildScene runs again after a restart. Without the clear, the ten points of the earlier
        // scene would stay at the front of the list given to the new queue.
        _points.clear();
        for (int place = 0; place < 10; ++place) {
            engine::Object& point = engine::Object::Create(engine::Format("QueuePoint{0}", place));
            // The line runs away from the gate along z: place 0 is at 8.2, place 1 at 9.6 and
            // place 9 at 20.8.
            point.SetPose({0, 0, 8.2f + 1.4f * static_cast<float>(place)}, engine::FromEuler({0, 180, 0}));
            _points.emplace_back(point);
        }
        _manager = NPCManager::Build(engine::Object::Create("NPCManager"));
        _queue = QueueSystem::Build(engine::Object::Create("Queue"), _points);
    }

    /// As the game scene starts: the queue is due on a new game.
    void StartScene() {
        PublishSave();
        RunFrames();
    }

    // Saving comes first because the restart continues from what was written. The rest is the same
    // build and start as for a fresh test, so an NPC, handle or reference taken before this call
    // belongs to the old scene.
    void SaveAndRestart() {
        SaveSystem::Instance()->Save(false, true);
        RestartGame();
        BuildScene();
        StartScene();
    }

    NPCManager& Manager() const { return *_manager; }
    QueueSystem& Queue() const { return *_queue; }
    // Indexes the living, and the list closes up after a death: once the first NPC is killed,
    // Live(0) is the former second. Take references before a Kill if the indices matter
    // afterwards.
    NPC& Live(int index) const { return *Manager().LiveNPCs().at(index); }
    engine::Object& Point(int index) const { return *_points.at(index); }

private:
    std::vector<engine::Handle<engine::Object>> _points;
    engine::Handle<NPCManager> _manager;
    engine::Handle<QueueSystem> _queue;
};

TEST_F(NPCLifeTest, TheFirstQueueStandsAtTheGateAndTheSaveHoldsTheLiveRecords) {
    StartScene();
    // Asserted because the loop below indexes three NPCs.
    ASSERT_EQ(Manager().LiveNPCs().size(), 3u);
    EXPECT_TRUE(Data().Day.QueueIsSpawnedToday);
    EXPECT_EQ(Data().Day.QueueSize, 3);
    EXPECT_EQ(Manager().QueueSize(), 3);
    for (int place = 0; place < 3; ++place) {
        const NPC& npc = Live(place);
        EXPECT_EQ(npc.Data().Location.Zone, ZoneTypes::Queue);
        EXPECT_EQ(npc.Data().Location.PointNumber, place);
        // The points are 1.4 apart, so an NPC within 0.4 of one cannot be this close to its
        // neighbour.
        EXPECT_LT(glm::distance(npc.Owner().Position(), Point(place).Position()), 0.4f);
        EXPECT_FALSE(npc.Info().Data()->Name.empty());
    }
    EXPECT_TRUE(Live(0).IsInfected());
    EXPECT_TRUE(Live(2).IsHealthy());

    SaveSystem::Instance()->Save(false, true);
    ASSERT_EQ(Data().NPC.NPCList.size(), 3u);
    // The entries are the NPCs' own records, so whatever changes is in the next save without a copy.
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(Data().NPC.NPCList[place].get(), &Live(place).Data());
        EXPECT_EQ(Data().NPC.NPCList[place]->Health.get(), &Live(place).Health().Data());
        EXPECT_EQ(Data().NPC.NPCList[place]->View, Live(place).MeshHandler().GetSaveData());
    }
}

TEST_F(NPCLifeTest, ARestartBringsBackTheSamePeopleInTheirPlaces) {
    StartScene();
    struct Seen {
        std::string Name;
        std::string Body;
        int Place;
        NPCClothesData Hat;
        std::vector<SymptomTypes> Symptoms;
        std::vector<int> Points;
    };
    // Holds copies of the values, not references to the records, because the restart replaces the
    // NPCs they came from.
    std::vector<Seen> before;
    for (const engine::Handle<NPC>& npc : Manager().LiveNPCs()) {
        const NPCSaveData& data = npc->Data();
        before.push_back({data.Info->GetNameAsString(), data.View->MeshViewKey, data.Location.PointNumber,
                          data.View->Hat, data.Health->Symptoms, data.Health->SymptomsPoints});
    }
    // Placed symptoms have drawn their points.
    EXPECT_NE(before[1].Points.front(), HealthStatusData::NoPoint);

    SaveAndRestart();
    ASSERT_EQ(Manager().LiveNPCs().size(), before.size()) << "no second queue on the same day";
    ASSERT_EQ(Queue().Waiting().size(), before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        // The position in Waiting can be matched with the position in the earlier list because all
        // three NPCs were still in the line when the game was saved.
        const NPC& npc = *Queue().Waiting()[index];
        const NPCSaveData& data = npc.Data();
        EXPECT_EQ(data.Info->GetNameAsString(), before[index].Name);
        EXPECT_EQ(data.View->MeshViewKey, before[index].Body);
        EXPECT_EQ(data.Location.PointNumber, before[index].Place);
        EXPECT_EQ(data.View->Hat.Number, before[index].Hat.Number);
        // The hat object must exist exactly when the old record had one, so a lost hat and an
        // invented one both fail.
        EXPECT_EQ(npc.MeshHandler().Worn(NPCClothesTypes::Hat).Get() != nullptr, before[index].Hat.HasItem());
        EXPECT_EQ(data.Health->Symptoms, before[index].Symptoms);
        EXPECT_EQ(data.Health->SymptomsPoints, before[index].Points);
        EXPECT_LT(glm::distance(npc.Owner().Position(), Point(before[index].Place).Position()), 0.4f);
    }
}

TEST_F(NPCLifeTest, ARestartAtTheCheckPointStandsTheNPCForInspectionAgain) {
    StartScene();
    const engine::Handle<NPC> first = Queue().Waiting().front();
    engine::Object& checkPoint = engine::Object::Create("CheckPoint");
    checkPoint.SetPosition(first->Owner().Position() + engine::Vec3{0.1f, 0, 0});
    CheckZone::OnCallToCheckZone.Raise(checkPoint);
    first->SetInjectedState();
    const std::string name = first->Data().Info->GetNameAsString();
    const int found = first->Health().DetectedSymptomsAmount();
    ASSERT_GT(found, 0) << "the syringe finds every symptom";

    SaveAndRestart();
    // Searched by zone, so the test does not depend on the order in which the NPCs come back.
    const auto atCheck = std::ranges::find_if(Manager().LiveNPCs(), [](const engine::Handle<NPC>& npc) {
        return npc->Data().Location.Zone == ZoneTypes::Check;
    });
    ASSERT_NE(atCheck, Manager().LiveNPCs().end());
    const NPC& back = **atCheck;
    EXPECT_EQ(back.Data().Info->GetNameAsString(), name);
    // The label is something that arriving at a check point switches on. The load has to restore
    // that state as well as the zone number.
    EXPECT_TRUE(back.Info().IsLabelShown());
    EXPECT_TRUE(back.Thought().IsShown()) << "it greets the player again";
    EXPECT_TRUE(back.IsInjected());
    EXPECT_EQ(back.Health().DetectedSymptomsAmount(), found);
    EXPECT_TRUE(std::ranges::any_of(back.Health().Symptoms(), [](const engine::Handle<SymptomObject>& symptom) {
        return symptom && symptom->IsLookable();
    })) << "its symptoms may be looked at";
    // Three came and one was called, so two wait. A load that also put the inspected NPC back in
    // the line would give three.
    EXPECT_EQ(Queue().Waiting().size(), 2u);
}

TEST_F(NPCLifeTest, WhatTheContentNoLongerHasDoesNotStopALoad) {
    StartScene();
    SaveSystem::Instance()->Save(false, true);
    // The list is filled by the save above and its entries are the live records. Editing them and
    // saving again writes a save with content that the game cannot find.
    NPCSaveData& first = *Data().NPC.NPCList[0];
    first.View->MeshViewKey = "somebody_long_gone";
    first.View->Glasses = NPCClothesData::Wearing(999);
    // There are ten points, numbered 0 to 9, so 40 is past the end and the NPC is expected at
    // point 9.
    first.Location.PointNumber = 40;
    const std::string name = first.Info->GetNameAsString();
    SaveSystem::Instance()->Save(false, true);

    RestartGame();
    BuildScene();
    StartScene();
    // The altered NPC is still at the front of the waiting list although it stands at the last
    // point: order in the list and place on the ground are separate.
    const NPC& back = *Queue().Waiting().front();
    EXPECT_EQ(back.Data().Info->GetNameAsString(), name) << "the same person, in another body";
    EXPECT_NE(NPCMeshListSettingsSO::Load().GetConfigByKey(back.Data().View->MeshViewKey), nullptr);
    EXPECT_FALSE(back.Data().View->HasGlasses());
    EXPECT_LT(glm::distance(back.Owner().Position(), Point(9).Position()), 0.4f) << "at the last point";
}

TEST_F(NPCLifeTest, InTheCampAFaceOverTheHeadShowsTheConditionOverAPlateReadAcrossTheYard) {
    StartScene();
    EXPECT_EQ(Live(0).Info().CampIcon(), "") << "none at the gate";
    EXPECT_EQ(Live(0).Info().PlateScale(), 1);
    SaveSystem::Instance()->Save(false, true);
    NPCSaveData& settler = *Data().NPC.NPCList[0];
    // Changing the saved record between two saves makes a camp settler without a walk, so the
    // label and the icon checked below come from the load alone.
    settler.Location = {.Zone = ZoneTypes::Camp, .PointNumber = 0};
    settler.CampState.Condition = NPCCampConditionTypes::Sick;
    SaveSystem::Instance()->Save(false, true);

    RestartGame();
    BuildScene();
    StartScene();
    NPC& back = Live(0);
    ASSERT_EQ(back.Data().Location.Zone, ZoneTypes::Camp);
    EXPECT_TRUE(back.Info().IsLabelShown());
    EXPECT_EQ(back.Info().CampIcon(), CampZoneSettingsSO::Load().GetEmoji(NPCCampConditionTypes::Sick));
    // The load set the first icon; this call checks that a later change of condition replaces it
    // while the NPC stays where it is.
    back.Info().UpdateCampCondition(NPCCampConditionTypes::Happy);
    EXPECT_EQ(back.Info().CampIcon(), CampZoneSettingsSO::Load().GetEmoji(NPCCampConditionTypes::Happy));
    // From four metres its name reads as large as at the gate from two.
    EXPECT_GE(back.Info().PlateScale(), 2);
    back.Info().OnReachCheckZone();
    EXPECT_EQ(back.Info().PlateScale(), 1) << "called back to the gate";
}

TEST_F(NPCLifeTest, TheFrontOfTheLineIsCalledAndTheRestMoveUp) {
    StartScene();
    // The listeners are in place before the call is raised, since the departure and the arrival
    // both happen inside that one Raise.
    Heard<NPC&, int, int> called(QueueSystem::OnCallFromQueue);
    std::vector<NPCNavigationTarget> arrived;
    const engine::Subscription arrivals =
        NPC::OnReachDestinationEvent.Subscribe([&](NPC&, NPCNavigationTarget target) { arrived.push_back(target); });
    const engine::Handle<NPC> first = Queue().Waiting().front();
    // A check point within reach: the arrival comes inside the call, after the walk has begun.
    engine::Object& checkPoint = engine::Object::Create("CheckPoint");
    checkPoint.SetPosition(first->Owner().Position() + engine::Vec3{0.1f, 0, 0});
    CheckZone::OnCallToCheckZone.Raise(checkPoint);

    ASSERT_EQ(called.Count, 1);
    EXPECT_EQ(called.Last, first.Get());
    EXPECT_THAT(called.Numbers, testing::ElementsAre(3, 2));
    EXPECT_EQ(first->Data().Location.Zone, ZoneTypes::Check);
    EXPECT_THAT(arrived, testing::ElementsAre(NPCNavigationTarget::CheckZone));
    EXPECT_FALSE(first->IsMoving());
    // Walking uses the states from 31 to 53. If the walk were started after the arrival had been
    // handled, the NPC would stand at its target with a walking state.
    EXPECT_LT(first->MeshHandler().Animator().GetInteger("AnimState"), 31) << "standing, not walking on the spot";
    EXPECT_TRUE(first->Info().IsLabelShown());
    ASSERT_EQ(Queue().Waiting().size(), 2u);
    for (int place = 0; place < 2; ++place) {
        // The records change at once and the bodies follow: places 1 and 2 have already become 0
        // and 1 while both NPCs are still walking.
        EXPECT_EQ(Queue().Waiting()[place]->Data().Location.PointNumber, place);
        EXPECT_TRUE(Queue().Waiting()[place]->IsMoving()) << "walking up to point " << place;
    }

    // Created only now, so it counts the raise that ends this inspection and nothing from the call
    // before it.
    Recorder<float> rearmed(QueueSystem::OnReadyToCallNextNPC);
    first->OnInspectionCompleted(ZoneTypes::Elimination);
    ASSERT_EQ(rearmed.Count(), 1);
    EXPECT_FALSE(first->Info().IsLabelShown());
}

TEST_F(NPCLifeTest, TheSignAtTheGateCountsThoseWhoWait) {
    // The sign is built before the scene starts, so it is present when the first queue spawns.
    QueueCapacitySign& sign = QueueCapacitySign::Build(engine::Object::Create("QueueSign"), Manager());
    StartScene();
    RunFor(0.6f);
    EXPECT_EQ(sign.CountText(), "3");
    engine::Object& checkPoint = engine::Object::Create("CheckPoint");
    // Each raise takes the next NPC from the front, even though no inspection has been completed,
    // so three raises empty the line.
    for (int call = 0; call < 3; ++call) CheckZone::OnCallToCheckZone.Raise(checkPoint);
    EXPECT_EQ(sign.NameText(), engine::Localize("ZoneInfo_Queue_Empty"));
    EXPECT_EQ(sign.CountText(), "") << "the bed's hint waits for the last decision";
    // A call takes an NPC out of the line but not out of the live list, so index 2 is still the
    // last one called. Its death stands for the last decision, and the hint then appears.
    Live(2).Kill(false);
    RunFor(0.3f);
    EXPECT_EQ(sign.CountText(), engine::Localize("ZoneInfo_Queue_GoToSleep"));
}

TEST_F(NPCLifeTest, ADeathIsCountedOnceAndAtTheCheckPointItCostsTheCombo) {
    StartScene();
    Heard<NPC&> deaths(NPC::OnDeath);
    // Both references are taken before the first Kill, because the live list closes up and the
    // indices would then name other NPCs.
    NPC& waiting = Live(1);
    NPC& checked = Live(0);
    // Setting the location does not take the NPC out of the line. That is why two are still
    // waiting after the other one dies.
    checked.SetLocation(ZoneTypes::Check, 0);
    const int eliminated = Data().Elimination.Eliminated;

    waiting.Kill(true);
    // The second Kill on the same NPC must change nothing: one death event, and one elimination in
    // the total below.
    waiting.Kill(true);
    EXPECT_EQ(deaths.Count, 1);
    EXPECT_TRUE(Data().DayResult.ComboLine.empty());
    EXPECT_EQ(Queue().Waiting().size(), 2u) << "gone from the line, the others keep their places";
    // The gap is not closed by a death: the places left are 0 and 2. Moving up happens when
    // somebody is called.
    EXPECT_EQ(Queue().Waiting()[1]->Data().Location.PointNumber, 2);

    checked.Kill(false);
    EXPECT_EQ(deaths.Count, 2);
    EXPECT_EQ(Data().DayResult.ComboLine.size(), 1u);
    // Three calls to Kill, but two NPCs, so the total grows by 2.
    EXPECT_EQ(Data().Elimination.Eliminated, eliminated + 2);
    EXPECT_EQ(Manager().LiveNPCs().size(), 1u);

    SaveSystem::Instance()->Save(false, true);
    EXPECT_EQ(Data().NPC.NPCList.size(), 1u) << "corpses are not saved";
}

TEST_F(NPCLifeTest, APooledNPCCarriesNothingOverFromItsLastLife) {
    StartScene();
    // Without the weapon the NPC would not attack, and the state that the reuse must clear would
    // never be set.
    Data().Tools.OpenTool(ToolTypes::Weapon);
    NPC& npc = Live(0);
    // A handle remembers which life of the pooled object it was taken from, which a reference or
    // an address cannot tell.
    const engine::Handle<NPC> firstLife = npc;
    // Sharing ownership keeps the old record in memory, so the new one cannot be allocated at the
    // same address and the comparison of addresses further down means something.
    const std::shared_ptr<NPCSaveData> oldRecord = npc.GetSaveData();
    npc.SetLocation(ZoneTypes::Elimination, 0);
    npc.TryToAttackPlayer(ZoneTypes::Elimination);
    ASSERT_TRUE(npc.IsAttacked());
    // Adds a reduced speed to the attack, so the agent also has a coefficient to lose before its
    // next life.
    npc.Agent().TryToMoveAway();
    npc.Kill(true);
    Manager().ReleaseNPC(firstLife);
    // The second release gets a handle whose life is already over and must do nothing.
    Manager().ReleaseNPC(firstLife);
    EXPECT_FALSE(firstLife.IsSameLife());

    // The night and a mechanism can both hand over the same corpse; the second must not free a new life.
    NPC& reused = Manager().GenerateNPC();
    const engine::Handle<NPC> secondLife = reused;
    Manager().ReleaseNPC(firstLife);
    EXPECT_TRUE(secondLife.IsSameLife());
    // The address is the same while the lives differ; only this makes the checks below a test of
    // resetting and not of a newly built object.
    EXPECT_EQ(&reused, &npc) << "the pool gave the same object back";
    EXPECT_FALSE(reused.IsDead());
    EXPECT_FALSE(reused.IsAttacked());
    EXPECT_FALSE(reused.Agent().IsAttackPlayer());
    EXPECT_EQ(reused.Agent().SpeedCoefficient(), 1);
    EXPECT_FALSE(reused.Animator().IsSitting());
    EXPECT_FALSE(reused.Animator().HasBribe());
    EXPECT_EQ(reused.HealthPoints(), GlobalConstants::FullHP);
    EXPECT_EQ(reused.ArmorPoints(), 0);
    EXPECT_EQ(reused.Data().CampState.Condition, NPCCampConditionTypes::Healthy);
    EXPECT_NE(&reused.Data(), oldRecord.get());
    EXPECT_FALSE(reused.Data().Info->HasBribe);
}

TEST_F(NPCLifeTest, TheAttackRollComesToNothingOnACorpse) {
    StartScene();
    Data().Tools.OpenTool(ToolTypes::Weapon);
    Heard<NPC&> attacks(NPC::OnStartAttackPlayer);
    NPC& infected = Live(0);
    infected.OnInspectionCompleted(ZoneTypes::Camp);
    // The NPC dies after its inspection has ended and before time has moved on, so a roll that is
    // still pending finds a corpse. Three seconds leave it time to come.
    infected.Kill(true);
    RunFor(3);
    EXPECT_EQ(attacks.Count, 0);

    // While the player has not yet been shown how to fight back, every infected NPC attacks.
    NPC& zombie = Live(0);
    // This is the former second NPC, which was only suspicious; it is turned into a zombie so that
    // the attack is certain.
    zombie.SetZombieState();
    zombie.OnInspectionCompleted(ZoneTypes::Camp);
    RunFor(1);
    EXPECT_EQ(attacks.Count, 1);
    EXPECT_TRUE(zombie.Agent().IsAttackPlayer());
    SaveSystem::Instance()->Save(false, true);
    // Of the three NPCs one is dead and one is attacking, which leaves one to save.
    EXPECT_EQ(Data().NPC.NPCList.size(), 1u) << "the attacker is not saved";
}

TEST_F(NPCLifeTest, ZombiesAndAttackersMoanNowAndThenTheWellKeepQuietAndTheDeadFallSilent) {
    StartScene();
    std::vector<std::pair<const NPC*, std::string>> heard;
    const engine::Subscription ear =
        engine::Mixer::OnPlay.Subscribe([&](const engine::AudioSource& source, const engine::AudioClip& clip, float) {
            // The source may sit on a child of the NPC, so the search climbs from the source's
            // owner. Sounds that do not belong to an NPC are ignored.
            if (const NPC* npc = source.Owner().GetInParents<NPC>()) heard.emplace_back(npc, clip.Name());
        });
    const auto heardOf = [&](const NPC& npc) {
        std::vector<std::string> names;
        for (const auto& [who, name] : heard)
            if (who == &npc) names.push_back(name);
        return names;
    };
    NPC& zombie = Live(0);
    zombie.SetZombieState();
    RunFor(40);
    // Moans come at intervals that the test does not fix, so it asks only that this clip occurs
    // within the 40 seconds.
    EXPECT_THAT(heardOf(zombie), testing::Contains("zombies/idle_1"));
    for (const engine::Handle<NPC>& other : Manager().LiveNPCs())
        if (other.Get() != &zombie) {
            EXPECT_THAT(heardOf(*other), testing::IsEmpty()) << "the queue keeps quiet";
        }

    // Emptied before the death, so the exact list expected below covers only what follows: one
    // death clip and no moan in 40 seconds.
    heard.clear();
    zombie.Kill(true);
    RunFor(40);
    EXPECT_THAT(heardOf(zombie), testing::ElementsAre("zombies/death_1"));
}

TEST_F(NPCLifeTest, NobodyAttacksAPlayerWhoHasNoWeaponYet) {
    StartScene();
    Heard<NPC&> attacks(NPC::OnStartAttackPlayer);
    NPC& zombie = Live(0);
    // A zombie in a new game attacks once the player has the weapon. Here OpenTool is not called,
    // so the missing weapon is the one thing that holds it back.
    zombie.SetZombieState();
    zombie.OnInspectionCompleted(ZoneTypes::Elimination);
    RunFor(3);
    EXPECT_EQ(attacks.Count, 0);
    EXPECT_FALSE(zombie.IsAttacked());
}

TEST_F(NPCLifeTest, OnlyTheIllExplainAwayASymptomAndThenOnlyOneOfTheirOwn) {
    StartScene();
    const NPCThoughtSO& settings = NPCThoughtSO::Load();
    // Builds the localisation key from the prefixes in the settings and the symptom's kind, joined
    // by underscores, and returns the text the player would read. Phrases are compared as texts,
    // not as keys.
    const auto hintOf = [&](SymptomTypes kind) {
        return engine::Localize(engine::Format("{0}_{1}_{2}_{3}", settings.BasePrefix, settings.EnterCheckZonePrefix,
                                               settings.SymptomExplanationPrefix, kind));
    };
    const auto isAnyHint = [&](const std::string& phrase) {
        return std::ranges::any_of(engine::EnumValues<SymptomTypes>,
                                   [&](SymptomTypes kind) { return phrase == hintOf(kind); });
    };
    NPC& infected = Live(0);
    NPC& healthy = Live(2);
    constexpr int Arrivals = 400;
    int hints = 0;
    for (int arrival = 0; arrival < Arrivals; ++arrival) {
        // The greeting is requested directly with the NPC's record, so 400 arrivals need neither
        // walking nor time.
        healthy.Thought().OnReachCheckZone(*healthy.Data().Health);
        EXPECT_FALSE(isAnyHint(healthy.Thought().Phrase()));
        infected.Thought().OnReachCheckZone(*infected.Data().Health);
        const std::string& phrase = infected.Thought().Phrase();
        if (!isAnyHint(phrase)) continue;
        ++hints;
        // It is not enough that the phrase is some symptom's hint: it has to belong to a symptom
        // in this NPC's own record.
        EXPECT_TRUE(std::ranges::any_of(infected.Data().Health->Symptoms, [&](SymptomTypes kind) {
            return phrase == hintOf(kind);
        })) << phrase;
    }
    // With 400 arrivals the standard deviation of the share is at most 0.025, which the 0.07
    // margin covers almost three times.
    EXPECT_NEAR(static_cast<float>(hints) / Arrivals, settings.ChanceToExplaneSymptom, 0.07f);
    EXPECT_TRUE(infected.Thought().IsShown());
    infected.Kill(true);
    EXPECT_FALSE(infected.Thought().IsShown()) << "the dead say nothing";
}

TEST_F(NPCLifeTest, ABodyBurnsWithOneFireUntilItsRagdollIsFrozenAgain) {
    StartScene();
    // The effect loops, so it does not end by itself: when the count drops to zero, it is the
    // freezing of the ragdoll that did it.
    const engine::Template<engine::ParticleSystem> fire{
        "TestFire", [](engine::Object& object) -> engine::ParticleSystem& {
            return object.Add<engine::ParticleSystem>(engine::ParticleLook{.IsLooping = true});
        }};
    NPCMeshHandler& body = Live(0).MeshHandler();
    const auto fires = [&] {
        int lit = 0;
        // An extinguished fire may still exist as an object, so only flames that are active and
        // emitting are counted.
        for (const engine::Handle<engine::ParticleSystem>& flames :
             body.Root().GetAllInChildren<engine::ParticleSystem>())
            lit += flames->Owner().IsActive() && flames->IsEmitting();
        return lit;
    };
    body.EnableRagdoll();
    body.ShowDamageFX(fire);
    // The repeated call while the body already burns must not light a second fire.
    body.ShowDamageFX(fire);
    RunFor(1);
    EXPECT_EQ(fires(), 1) << "one fire to a body";
    EXPECT_TRUE(body.HasDamageFX());

    body.DisableRagdoll();
    EXPECT_FALSE(body.HasDamageFX());
    EXPECT_EQ(fires(), 0) << "freezing the ragdoll puts it out";
    RunFor(3);
    body.ShowDamageFX(fire);
    EXPECT_EQ(fires(), 1) << "and it may burn again";
}

TEST_F(NPCLifeTest, IllnessAdvancesOvernightAndOneZombieTurnsTheSequoraZone) {
    StartScene();
    NPC& infected = Live(0);
    NPC& doubtful = Live(1);
    NPC& healthy = Live(2);
    // The turn spreads within the zone, so all three NPCs have to be in it before the night.
    for (NPC* npc : {&infected, &doubtful, &healthy}) npc->SetLocation(ZoneTypes::Sequora, 0);
    // A snapshot, because the night rewrites the live record and its drawn points are needed for
    // comparison.
    const HealthStatusData doubtfulBefore = doubtful.Data().Health->Snapshot();
    Recorder<> contaminated(NPCManager::OnContaminateSequora);
    ++Data().Day.Number;
    // The day number and the flag are set before the raise, so that listeners to the new day find
    // them in the save.
    Data().Day.QueueIsSpawnedToday = false;
    DayManager::OnNewDay.Raise(Data().Day.Number);

    EXPECT_TRUE(infected.IsZombie());
    // The infected NPC turns by its own illness. The suspicious one first worsens to infected and
    // is then turned by the zone, as is the healthy one.
    EXPECT_EQ(infected.Data().Health->Symptoms, SymptomsList::GetZombieSymptoms());
    EXPECT_TRUE(doubtful.IsZombie()) << "the zone turned";
    EXPECT_TRUE(healthy.IsZombie());
    EXPECT_EQ(contaminated.Count(), 1);
    ASSERT_EQ(Data().NPC.ContaminationList.size(), 3u);
    // The records from before the turn, so that clearing the zone pays by what each truly was.
    EXPECT_TRUE(Data().NPC.ContaminationList[1].IsInfected()) << "the bruise worsened first";
    // The symptom has changed to its worse form but not its place on the body, so the point
    // numbers are those of the snapshot.
    EXPECT_EQ(Data().NPC.ContaminationList[1].SymptomsPoints, doubtfulBefore.SymptomsPoints);
    EXPECT_TRUE(Data().NPC.ContaminationList[2].IsHealthy());
    EXPECT_EQ(Data().Analytics.NightInSequoraNPC, 3);

    // A second night with the zone still uncleared keeps those records.
    ++Data().Day.Number;
    DayManager::OnNewDay.Raise(Data().Day.Number);
    ASSERT_EQ(Data().NPC.ContaminationList.size(), 3u);
    EXPECT_TRUE(Data().NPC.ContaminationList[2].IsHealthy());
    // Three NPCs spend each of two nights in the zone, which makes 3 + 3. The total adds up nights
    // and does not count people.
    EXPECT_EQ(Data().Analytics.NightInSequoraNPC, 6);
}

TEST_F(NPCLifeTest, ANightBringsTheNextQueueAndSweepsAwayEarlyCorpses) {
    StartScene();
    Live(0).SetLocation(ZoneTypes::Camp, 0);
    // Kept as a handle so that the end of this life can be seen even if the pool has already given
    // the object to someone in the new queue.
    const engine::Handle<NPC> corpse = Live(1);
    corpse->Kill(true);
    // After the death this index names the former third NPC. With both survivors in the camp, the
    // four who wait in the morning are all new.
    Live(1).SetLocation(ZoneTypes::Camp, 1);
    ++Data().Day.Number;
    Data().Day.QueueIsSpawnedToday = false;
    DayManager::OnNewDay.Raise(Data().Day.Number);
    RunFrames();
    EXPECT_TRUE(Data().Day.QueueIsSpawnedToday);
    EXPECT_EQ(Manager().QueueSize(), 4) << "day 1's authored queue";
    EXPECT_EQ(Queue().Waiting().size(), 4u);
    EXPECT_FALSE(corpse.IsSameLife()) << "before the destruction zone opens, the night takes the dead";
}

TEST_F(NPCLifeTest, OnceThereIsAWayToDisposeOfThemCorpsesLieThroughTheNight) {
    StartScene();
    const engine::Handle<NPC> corpse = Live(1);
    corpse->Kill(true);
    // One day past the opening day read from the settings, so the test follows the content if that
    // day is moved.
    Data().Day.Number = DestroyNPCZoneSettingsSO::Load().DayToOpenDestroyNPC + 1;
    Data().Day.QueueIsSpawnedToday = false;
    DayManager::OnNewDay.Raise(Data().Day.Number);
    RunFrames();
    // Both checks are needed: the first shows that the corpse was not released, the second that it
    // was not brought back to life.
    EXPECT_TRUE(corpse.IsSameLife());
    EXPECT_TRUE(corpse->IsDead());
}

TEST_F(NPCLifeTest, ALaterQueueIsAsLongAsThePlacesLeftInTheCampAndTheSequoraZone) {
    StartScene();
    // Two of the first queue settle: one in the camp, one in the Sequora zone.
    Live(0).SetLocation(ZoneTypes::Camp, 0);
    // Each settler takes up one place in its zone, and the NPC killed next takes none.
    Live(1).SetLocation(ZoneTypes::Sequora, 0);
    Live(2).Kill(true);
    // The camp's saved size already holds the places that its houses add.
    Data().Camp.LivingHouses[0].Level = 2;
    // The house level and the size are set to agree. If the places of the houses were added again
    // on top of the size, the queue would be longer than eight.
    Data().Camp.Size = CampZoneSettingsSO::Load().StartSize + 2;
    Data().Sequora.Size = 2;
    Data().Day.Number = 9;
    Data().Day.QueueIsSpawnedToday = false;
    DayManager::OnNewDay.Raise(Data().Day.Number);

    // Seven places left in the camp, one in the Sequora zone, and 9 % 3 = 0 more: eight people.
    EXPECT_EQ(Manager().QueueSize(), 8);
}

TEST_F(NPCLifeTest, SymptomsAreFoundByLookingAndTheFlagsFollowTheirPlaces) {
    StartScene();
    NPC& npc = Live(0);
    HealthStatusData health{.Status = Status::Infected};
    health.FillSimptoms({Danger_RedEyes, Danger_UV_VirusFingerprints, Danger_Bite});
    // The points run parallel to the symptoms: 0 is kept for the eyes, the fingerprints have no
    // point, and 57 is beyond the places a body has for a bite.
    health.SymptomsPoints = {0, HealthStatusData::NoPoint, 57};
    npc.SetHealth(health);
    const std::vector<engine::Handle<SymptomObject>>& placed = npc.Health().Symptoms();
    ASSERT_EQ(placed.size(), 2u) << "fingerprints show on a bag, never on the body";
    // Placed symptoms skip the fingerprints, so index 1 here is the bite, which has index 2 in the
    // record.
    EXPECT_EQ(placed[1]->Symptom().Type, Danger_Bite);
    EXPECT_GE(npc.Data().Health->SymptomsPoints[2], 0) << "a point that the body has not is drawn again";
    EXPECT_LT(npc.Data().Health->SymptomsPoints[2], 57);

    // Looking finds it only while the NPC stands at a check point; the ring round the crosshair shows how far.
    const SymptomDetectionFiller& ring = SymptomDetectionFiller::Build(engine::Object::Create("Crosshair"));
    int found = 0;
    bool isRingFullAtFind = false;
    const engine::Subscription finds = SymptomObject::OnSuccessDetection.Subscribe([&](SymptomObject&) {
        ++found;
        // The ring is read inside the handler because it is already hidden by the time the test
        // goes on.
        isRingFullAtFind = ring.IsShown() && ring.Fill() > 0.95f;
    });
    placed[1]->StartLooking();
    // Two seconds are longer than a find needs, so what prevents it here is that the NPC is not at
    // a check point.
    RunFor(2);
    EXPECT_EQ(found, 0);
    EXPECT_FALSE(ring.IsShown());
    npc.Health().OnReachCheckZone();
    const int money = SaveSystem::Resources().Money();
    placed[1]->StartLooking();
    RunFor(0.5f);
    EXPECT_TRUE(ring.IsShown());
    EXPECT_GT(ring.Fill(), 0.2f);
    placed[1]->StopLooking();
    EXPECT_FALSE(ring.IsShown());
    placed[1]->StartLooking();
    EXPECT_EQ(ring.Fill(), 0);
    // If the first look still counted, this would make 0.5 + 0.9 = 1.4 seconds. Nothing is found
    // yet, and the next second completes the search.
    RunFor(0.9f);
    EXPECT_EQ(found, 0) << "looking away starts the timer again";
    RunFor(1);
    ASSERT_EQ(found, 1);
    EXPECT_TRUE(isRingFullAtFind);
    EXPECT_FALSE(ring.IsShown()) << "it flashes, and goes";
    EXPECT_GT(SaveSystem::Resources().Money(), money);
    // The flags follow the placed symptoms, not the record: two entries for three symptoms, the
    // second being the bite.
    EXPECT_THAT(npc.Data().Health->Detected, testing::ElementsAre(false, true));

    // After a restart the bite, not its neighbour, is the one found.
    SaveSystem::Instance()->Save(false, true);
    SaveAndRestart();
    const NPC& back = *Queue().Waiting().front();
    ASSERT_EQ(back.Health().Symptoms().size(), 2u);
    EXPECT_FALSE(back.Health().Symptoms()[0]->IsDetected());
    EXPECT_TRUE(back.Health().Symptoms()[1]->IsDetected());
}

TEST_F(NPCLifeTest, NoSymptomIsPutWhereAnotherOfTheSameNPCAlreadyIs) {
    StartScene();
    NPC& npc = Live(0);
    // Kinds whose places overlap: the cheeks, the forehead and the neck.
    HealthStatusData health{.Status = Status::Infected};
    health.FillSimptoms({Danger_GreenSkin, Danger_Necrosis, Danger_Blisters, Danger_UV_RedSpot, Danger_Temperature});
    // The places are drawn at random, so a single round could avoid a clash by luck; the draw is
    // repeated forty times.
    for (int spawn = 0; spawn < 40; ++spawn) {
        npc.SetHealth(health);
        std::vector<engine::Vec3> places;
        for (const engine::Handle<SymptomObject>& symptom : npc.Health().Symptoms()) {
            ASSERT_TRUE(symptom);
            const engine::Vec3 place = symptom->Owner().Position();
            for (const engine::Vec3 other : places)
                EXPECT_GT(glm::distance(place, other), 0.01f) << "two symptoms in one place: one hides the other";
            // Added after the comparison, so a symptom is checked against those before it and
            // never against itself.
            places.push_back(place);
        }
    }
    // A place that the record already holds is kept, even if it is shared.
    health.SymptomsPoints = {0, 0, 3, 1, 0};
    npc.SetHealth(health);
    // The list has the value 0 three times and still comes back unchanged, so the rule against
    // sharing applies to new draws only.
    EXPECT_EQ(npc.Data().Health->SymptomsPoints, (std::vector<int>{0, 0, 3, 1, 0}));
}

TEST_F(NPCLifeTest, ALookAtAMarkFindsThatMarkEvenWhereTheFaceHasSeveralCloseTogether) {
    StartScene();
    // The symptom whose look volume a ray from the eye meets first, if any.
    const auto seen = [](engine::Vec3 eye, engine::Vec3 target) -> const SymptomObject* {
        // The first hit with a symptom is returned, so the search relies on hits being ordered
        // from near to far. Triggers are included so that look volumes of that kind are not
        // missed.
        for (const engine::RayHit& hit : engine::physics::RaycastAll(
                 eye, target - eye, 1, engine::LayerMask::Of(Layers::Interactable), engine::Triggers::Include))
            if (const auto* symptom = hit.Collider->Owner().GetInParents<SymptomObject>()) return symptom;
        return nullptr;
    };
    const auto lookAt = [&](const SymptomObject& symptom, engine::Vec2 aside) {
        const engine::Object& mark = symptom.Owner();
        // The shift uses the mark's own right and up axes. The eye is placed from the shifted
        // target, so the ray moves sideways and keeps its direction.
        const engine::Vec3 target = mark.Position() + mark.Right() * aside.x + mark.Up() * aside.y;
        return seen(target - mark.Forward() * 0.6f, target);
    };
    for (const std::string_view body : {"tunde", "mei", "sofia"}) {
        NPC& npc = Manager().GenerateExactMeshNPC(body);
        HealthStatusData health{.Status = Status::Infected};
        health.FillSimptoms({Danger_GreenSkin, Danger_RedEyes, Danger_BloodyLips});
        // The points are fixed instead of drawn, so each body is tested with the same crowded part
        // of the face.
        health.SymptomsPoints = {0, 0, 0};
        npc.SetHealth(health);
        // Symptoms can be looked at only while their NPC is at a check point, so the arrival is
        // reported by hand.
        npc.Health().OnReachCheckZone();
        RunFrames();
        for (const engine::Handle<SymptomObject>& symptom : npc.Health().Symptoms())
            for (const engine::Vec2 aside : {engine::Vec2{0, 0}, engine::Vec2{0.008f, 0}, engine::Vec2{-0.008f, 0},
                                             engine::Vec2{0, 0.008f}, engine::Vec2{0, -0.008f}})
                EXPECT_EQ(lookAt(*symptom, aside), symptom.Get())
                    << body << ": " << engine::EnumName(symptom->Symptom().Type) << " looked at " << aside.x << ", "
                    << aside.y << " aside";

        // Alone on the face, a mark is as easy to look at as anywhere else.
        health = HealthStatusData{.Status = Status::Infected};
        health.FillSimptoms({Danger_RedEyes});
        npc.SetHealth(health);
        npc.Health().OnReachCheckZone();
        RunFrames();
        // The shift of 0.035 is more than four times the one used in the crowd, so a mark without
        // neighbours has to keep a wider volume.
        EXPECT_EQ(lookAt(*npc.Health().Symptoms().front(), {0, 0.035f}), npc.Health().Symptoms().front().Get()) << body;
    }
}

TEST_F(NPCLifeTest, ASprayedMarkGlowsForGoodAndSparklesAtTheCheckPoint) {
    StartScene();
    NPC& npc = Live(0);
    HealthStatusData health{.Status = Status::Infected};
    health.FillSimptoms({Danger_UV_RedSpot, Danger_Bite});
    npc.SetHealth(health);
    npc.Health().OnReachCheckZone();
    SymptomObject& sprayed = *npc.Health().Symptoms()[0];
    SymptomObject& looked = *npc.Health().Symptoms()[1];
    EXPECT_FALSE(sprayed.IsGlowing());
    // The argument says whether the spray found the mark: true for the first, false for the one
    // found by looking.
    sprayed.SuccessDetection(true);
    looked.SuccessDetection(false);
    EXPECT_TRUE(sprayed.IsGlowing());
    // The two effects follow different rules. The glow needs only a find by spray, while the
    // sparkle also needs the NPC to be alive and at a check point.
    EXPECT_TRUE(sprayed.IsSparkling());
    EXPECT_FALSE(looked.IsGlowing()) << "only the spray makes a mark glow";
    EXPECT_FALSE(looked.IsSparkling());
    npc.Health().OnExitCheckZone();
    EXPECT_TRUE(sprayed.IsGlowing());
    EXPECT_FALSE(sprayed.IsSparkling()) << "away from the check point";

    // After a restart it glows again, and sparkles once its NPC is back at a check point.
    SaveAndRestart();
    NPC& back = *Queue().Waiting().front();
    SymptomObject& again = *back.Health().Symptoms()[0];
    ASSERT_TRUE(again.IsDetectedBySpray());
    EXPECT_TRUE(again.IsGlowing());
    // The NPC returns to the queue, so the saved flag brings back the glow alone until the arrival
    // below.
    EXPECT_FALSE(again.IsSparkling());
    back.Health().OnReachCheckZone();
    EXPECT_TRUE(again.IsSparkling());
    EXPECT_FALSE(back.Health().Symptoms()[1]->IsGlowing());
    back.Kill(true);
    EXPECT_FALSE(again.IsSparkling()) << "a corpse does not sparkle";
}

TEST_F(NPCLifeTest, YesterdaysFoundSymptomsLeaveAMarkUntilItIsLookedAt) {
    StartScene();
    NPC& npc = Live(0);
    // Yesterday's flags count only what was on the body: the fingerprints, first, had none.
    HealthStatusData health{.Status = Status::Suspicious, .Direction = SuspiciousDirections::Infected};
    health.OldSymptoms = {Danger_UV_VirusFingerprints, Suspicious_Bruises, Suspicious_Scratches};
    health.OldSymptomsPoints = {HealthStatusData::NoPoint, 1, 0};
    // Two flags for three symptoms: the fingerprints are skipped, so true belongs to the bruises
    // and false to the scratches. This is why exactly one marker is expected, at point 1 of the
    // bruises.
    health.OldSymptomsDetected = {true, false};
    npc.SetHealth(health);
    ASSERT_EQ(npc.Health().OldSymptomPoints().size(), 1u);
    const engine::Handle<OldSymptomPoint> marker = npc.Health().OldSymptomPoints().front();
    // The place is looked up by the name of its bone, made of the symptom's kind and point number.
    // A marker that took the flags by plain index would not be found there.
    EXPECT_LT(
        glm::distance(marker->Owner().Position(), npc.MeshHandler().Bone("Symptom Suspicious_Bruises 1").Position()),
        0.001f);
    marker->StartLooking();
    EXPECT_FALSE(marker->IsShown());

    npc.Kill(false);
    RunFrames();
    EXPECT_FALSE(marker) << "the dead keep no marks";
}

TEST_F(NPCLifeTest, ArmourTakesAHitFirstAndOnlyTheInfectedAwayFromTheGateSurviveOne) {
    StartScene();
    NPC& infected = Live(0);
    NPC& healthy = Live(2);
    const engine::Collider& head = *infected.MeshHandler().Head().Get<engine::Collider>();
    EXPECT_TRUE(infected.IsHeadShot(head));
    // Half a head shot is 50 points.
    EXPECT_TRUE(infected.IsFatalHit(head, 0.5f)) << "anyone still in the queue dies of any hit";
    infected.SetLocation(ZoneTypes::Elimination, 0);
    // The same hit as before, with only the zone changed: away from the queue an infected NPC
    // survives the 50 points.
    EXPECT_FALSE(infected.IsFatalHit(head, 0.5f));
    healthy.SetLocation(ZoneTypes::Camp, 0);
    // A healthy NPC dies even of a hundredth of a hit, so neither its zone nor the damage matters.
    EXPECT_TRUE(healthy.IsFatalHit(*healthy.MeshHandler().Head().Get<engine::Collider>(), 0.01f));

    Data().Tools.OpenTool(ToolTypes::Weapon);
    Data().Day.Number = 30;
    infected.TryToAttackPlayer(ZoneTypes::Elimination);
    ASSERT_TRUE(infected.IsAttacked());
    // Read after the attack has begun. Armour depends on chance, so the two formulas below must
    // hold for whatever was given.
    const float armour = infected.ArmorPoints();
    infected.TryToAffectHit(*infected.MeshHandler().Head().Get<engine::Collider>(), {0, 0, 1}, 0.5f);
    EXPECT_EQ(infected.ArmorPoints(), std::max(0.0f, armour - 50));
    // Armour of 60 would drop to 10 and leave health whole; armour of 20 would be used up and pass
    // 30 points on; with none, all 50 reach health.
    EXPECT_EQ(infected.HealthPoints(), GlobalConstants::FullHP - std::max(0.0f, 50 - armour));
    EXPECT_FALSE(infected.IsDead()) << "a hit that is not fatal never kills";

    infected.Kill(true);
    EXPECT_TRUE(infected.MeshHandler().IsRagdollEnabled()) << "the body falls";
    EXPECT_FALSE(infected.Agent().IsMoving());
}

TEST_F(NPCLifeTest, AWalkCutsShortTheVaccinesReactionAndItsPose) {
    StartScene();
    NPC& npc = Live(0);
    npc.SetVaccinedState();
    EXPECT_TRUE(npc.Animator().IsSitting()) << "the reaction holds the neck";
    // Half a second in, the reaction is still playing, so the walk really interrupts it.
    RunFor(0.5f);
    engine::Object& far = engine::Object::Create("Far");
    // Twenty metres is far enough that the NPC is still on its way after the five seconds below.
    far.SetPosition(npc.Owner().Position() + engine::Vec3{0, 0, -20});
    npc.MoveTo(NPCNavigationTarget::Elimination, far);
    RunFor(5);
    const engine::Animator& body = npc.MeshHandler().Animator();
    EXPECT_FALSE(npc.Animator().IsSitting());
    EXPECT_EQ(npc.Animator().CheckPoseWeight(), 0) << "no check pose on the way";
    EXPECT_GE(body.GetInteger("AnimState"), 31) << "still walking, not idling on the spot";
    EXPECT_LE(body.GetInteger("AnimState"), 53);
    // Cutting the reaction short stops the animation only: the record keeps the vaccine and the
    // healthy status.
    EXPECT_TRUE(npc.IsVaccined()) << "the cure itself took hold";
    EXPECT_TRUE(npc.IsHealthy());
}

TEST_F(NPCLifeTest, TheSuspiciousIdleAsTheWellDoOneTimeInFourAndTheInfectedOneTimeInTwo) {
    StartScene();
    const NPCAnimationSettingsSO& animation = NPCAnimationSettingsSO::Load();
    const auto shareOfWellIdles = [&](NPC& npc) {
        constexpr int Idles = 400;
        int well = 0;
        for (int idle = 0; idle < Idles; ++idle) {
            // Each call chooses an idle afresh, so 400 calls give 400 samples without any time
            // passing.
            npc.Animator().SetIdle();
            const int state = npc.MeshHandler().Animator().GetInteger(animation.State);
            // The number range for well idles is inclusive at both ends; a state outside it counts
            // as an idle of the ill.
            well += state >= animation.IdleNumbers.x && state <= animation.IdleNumbers.y ? 1 : 0;
        }
        return static_cast<float>(well) / Idles;
    };
    ASSERT_TRUE(Live(1).IsSuspicious());
    EXPECT_NEAR(shareOfWellIdles(Live(1)), 0.25f, 0.07f);
    ASSERT_TRUE(Live(0).IsInfected());
    EXPECT_NEAR(shareOfWellIdles(Live(0)), 0.5f, 0.07f);
    // Exact equality is right here: 400 of 400 is exactly 1, and a single other idle would fail
    // the test.
    EXPECT_EQ(shareOfWellIdles(Live(2)), 1);
    Live(0).SetZombieState();
    EXPECT_EQ(shareOfWellIdles(Live(0)), 0);
}

TEST_F(NPCLifeTest, TheSeatedStandUpBeforeTheyIdleAndABribeIsHeldOutOnlyAtTheFirstCheck) {
    StartScene();
    const NPCAnimationSettingsSO& animation = NPCAnimationSettingsSO::Load();
    NPC& npc = Live(0);
    const engine::Animator& body = npc.MeshHandler().Animator();
    npc.SetAnimatorState(ZoneTargetPointAnimationType::Sit);
    EXPECT_EQ(body.GetInteger("AnimState"), animation.EnterSitNumber);
    EXPECT_TRUE(npc.Animator().IsSitting());
    // Asking a seated NPC to stay does not go straight to an idle: it plays the standing-up state
    // for its full duration first.
    npc.SetAnimatorState(ZoneTargetPointAnimationType::Stay);
    EXPECT_EQ(body.GetInteger("AnimState"), animation.ExitSitNumber);
    RunFor(animation.ExitSitDuration - 0.2f);
    EXPECT_EQ(body.GetInteger("AnimState"), animation.ExitSitNumber);
    // The first wait stops 0.2 seconds before the end of standing up, and this one goes 0.2
    // seconds past it, so the change is caught from both sides.
    RunFor(0.4f);
    EXPECT_GE(body.GetInteger("AnimState"), static_cast<int>(animation.IdleNumbers.x));
    // The bounds span from the first well idle to the last infected one, because an infected NPC
    // may draw either kind.
    EXPECT_LE(body.GetInteger("AnimState"), static_cast<int>(animation.InfectedIdleNumbers.y));

    // The second argument offers the bribe both times; the target decides. The recheck must ignore
    // it, and is tried first so that no earlier bribe can confuse the result.
    npc.Animator().OnReachCheckZone(NPCNavigationTarget::RecheckZone, true);
    EXPECT_FALSE(npc.Animator().HasBribe());
    EXPECT_FALSE(body.GetBool(animation.CheckPoseBribeFlag));
    npc.Animator().OnReachCheckZone(NPCNavigationTarget::CheckZone, true);
    EXPECT_TRUE(npc.Animator().HasBribe());
    EXPECT_EQ(body.GetInteger(animation.FaceState), animation.FaceBribeNumber());
    npc.SetAnimatorState(ZoneTargetPointAnimationType::Stay);
    EXPECT_EQ(body.GetInteger(animation.FaceState), animation.FaceBribeNumber()) << "idling keeps the bribe face";
    npc.OnCollectBribe();
    EXPECT_FALSE(body.GetBool(animation.CheckPoseBribeFlag));
}

TEST_F(NPCLifeTest, AHitSlowsAWalkForAMomentAndTheCampIsWalkedToAtItsOwnPace) {
    StartScene();
    const NPCMovementSettingsSO& movement = NPCMovementSettingsSO::Load();
    NPC& npc = Live(0);
    const engine::NavAgent& agent = *npc.Owner().Get<engine::NavAgent>();
    engine::Object& far = engine::Object::Create("Far");
    far.SetPosition(npc.Owner().Position() + engine::Vec3{0, 0, -20});
    npc.MoveTo(NPCNavigationTarget::Elimination, far);
    EXPECT_EQ(agent.Speed(), movement.MoveSpeed);
    // The target kind selects the speed, since the destination object is the same in both calls.
    npc.MoveTo(NPCNavigationTarget::Camp, far);
    EXPECT_EQ(agent.Speed(), movement.MoveToCampSpeed);

    npc.Agent().TryToMoveAway();
    // The slowdown multiplies the speed in use, here that of the walk to the camp, and does not
    // replace it with a fixed value.
    EXPECT_FLOAT_EQ(agent.Speed(), movement.UnderAttackSpeedCoef * movement.MoveToCampSpeed);
    RunFor(movement.MoveAwayDuration - 0.1f);
    EXPECT_LT(agent.Speed(), movement.MoveToCampSpeed);
    // The waits end 0.1 seconds before and 0.1 seconds after the slowdown runs out.
    RunFor(0.2f);
    EXPECT_EQ(agent.Speed(), movement.MoveToCampSpeed);
    EXPECT_EQ(npc.Agent().SpeedCoefficient(), 1);
}

TEST_F(NPCLifeTest, TheVaccinesReactionPlaysWithTheArmsFreeAndThenTheCheckPoseReturns) {
    StartScene();
    NPC& npc = Live(0);
    engine::Object& checkPoint = engine::Object::Create("CheckPoint");
    checkPoint.SetPosition(npc.Owner().Position() + engine::Vec3{0.1f, 0, 0});
    CheckZone::OnCallToCheckZone.Raise(checkPoint);
    engine::Object& eye = engine::Object::Create("Eye");
    // The pose depends on how near the player's view is, so a camera is set 1.2 metres in front of
    // the NPC at about head height.
    eye.SetPosition(npc.Owner().Position() + engine::Vec3{0, 1.6f, 1.2f});
    eye.Add<engine::Camera>();
    // Gives the layer time to reach its full weight; the assertion below ensures that the later
    // zero is a change.
    RunFor(1);
    const engine::Animator& body = npc.MeshHandler().Animator();
    const int checkLayer = NPCAnimationSettingsSO::Load().CheckLayerNumber;
    ASSERT_EQ(body.LayerWeight(checkLayer), 1) << "the player stands close";

    const float reaction = NPCAnimationSettingsSO::Load().VaccineDuration;
    npc.SetVaccinedState();
    RunFor(reaction - 0.3f);
    EXPECT_EQ(body.LayerWeight(checkLayer), 0) << "the pose would hold the arms over the reaction";
    EXPECT_EQ(body.GetInteger("AnimState"), NPCAnimationSettingsSO::Load().VaccineNumber);
    // The wait before this stopped 0.3 seconds short of the end of the reaction. Half a second
    // more passes it by 0.2, and by then the pose must be back at full weight.
    RunFor(0.5f);
    EXPECT_EQ(body.LayerWeight(checkLayer), 1);
    EXPECT_FALSE(npc.Animator().IsSitting());
}

} // namespace
} // namespace sequora
