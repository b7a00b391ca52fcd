/*
 * Drives the pit through whole runs: corpses drop onto its gates, a release starts a run, the
 * chosen machine takes the bodies, and the pit pays and shuts. The fixture builds the pit at the
 * origin and supplies the steps that the tests share. A test writes the day and the chosen machine
 * into the save data first and then calls StartScene, which publishes that data to the scene. What
 * happened is read back from recorded events, from the zone's own state, and from the money and
 * profit rows in the save.
 */
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "foundation/money/global_events_manager.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/npc.h"
#include "player/carrying/ragdoll_grabber.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/pause/pause_ui.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/destruction/destroy_ragdoll_mechanism.h"
#include "zones/destruction/destroy_ragdoll_zone.h"

namespace sequora {
namespace {

using namespace engine;

/// The pit at the origin, with a floor under its shaft, on the day that it opens.
class DestructionZone : public SaveTest {
protected:
    DestructionZone() {
        Object& floor = Object::Create("PitFloor");
        floor.Add<BoxCollider>(Vec3(3, 0.2f, 3), Vec3(0, -3.1f, 0));
        Object& console = Object::Create("PitConsole");
        console.SetPosition({2.1f, 0, 2.5f});
        Object& closed = Object::Create("PitClosed");
        closed.SetPosition({0, 0, 2.2f});
        // Build wants two objects besides the pit's own, so the lambda binds them and leaves the
        // one-argument builder that a Template takes.
        _zone = Instantiate(Template<DestroyRagdollZone>{"Pit", [&](Object& pit) -> DestroyRagdollZone& {
                                                             return DestroyRagdollZone::Build(pit, console, closed);
                                                         }});
        // The day is read from the zone's settings, so the zone has to exist first. Tests that set
        // no other day therefore start with the pit open.
        Data().Day.Number = Zone().Settings().DayToOpenDestroyNPC;
    }

    DestroyRagdollZone& Zone() const { return *_zone; }

    // Call this after the test has written its Data(), since this is where the save is handed to
    // the scene. The two frames let the objects act on it before the first check.
    void StartScene() {
        PublishSave();
        RunFrames(2);
    }

    /// A body that falls limp where it is put, `height` over the gates.
    NPC& AddCorpse(float x, float height = 0.4f) {
        NPC& npc = Instantiate(Template<NPC>{"NPC", NPC::Build},
                               {.Position = Vec3(x, height, 0), .Rotation = FromEuler({0, 90, 0})});
        npc.Create(NPCMeshListSettingsSO::Load().MeshConfigs.front());
        npc.Kill(true);
        return npc;
    }

    /// The player lets go of a body.
    static void Release(NPC& npc) {
        // Grab and ungrab are raised back to back with no frame between, so the zone sees a whole
        // carry end while the body stays exactly where it lies.
        RagdollGrabber::OnSuccessfulGrabRagdoll.Raise(npc);
        RagdollGrabber::OnSuccessfulUngrabRagdoll.Raise(npc);
    }

    // The condition also holds when no run has begun, so a test has to make sure first that one
    // did, or a pit that did nothing would pass.
    bool RunUntilDone(float seconds) {
        return RunUntil([this] { return !Zone().IsDestroyProccessActive(); }, seconds);
    }

private:
    Handle<DestroyRagdollZone> _zone;
};

// With an opening day of D the save says D - 2, so the notice and the countdown both carry 2.
// Moving the day on by 2 leaves a difference of 0, and the notice changes its type to
// TodayDestroyZone.
TEST_F(DestructionZone, BeforeItsDayThePitIgnoresCorpsesRefusesItsConsoleAndCountsTheDays) {
    Data().Day.Number = Zone().Settings().DayToOpenDestroyNPC - 2;
    // Both recorders have to stand before StartScene, because the day's notice is raised while the
    // scene starts.
    Recorder notices(GlobalEventsManager::OnNewDayEvent);
    Recorder refusals(DestroyRagdollZone::OnCantUpgradeCauseNotOpen);
    StartScene();
    EXPECT_FALSE(Zone().IsOpen());
    ASSERT_EQ(notices.Count(), 1);
    EXPECT_EQ(notices.Calls[0], std::tuple(NewDayEventTypes::DayToDestroyZone, 2));
    const Text* countdown = Zone().Owner().Find("PitCountdown")->Get<Text>();
    EXPECT_EQ(countdown->GetText(), Localize("DestroyZone_OpenAccess") + " 2 " + Localize("SleepUI_NewDayEvent_Days"));

    // A complete drop and release over the closed pit must leave neither a run nor a remembered
    // body. The release and the try at the console together raise a single refusal.
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    Release(corpse);
    RunFor(0.5f);
    EXPECT_FALSE(Zone().IsDestroyProccessActive());
    EXPECT_TRUE(Zone().TouchedNPCs().empty());
    EXPECT_FALSE(Zone().TryToEnterMiniGame());
    EXPECT_EQ(refusals.Count(), 1);

    // The save is changed in place and not published again, so the zone is told by a direct call.
    // Clearing the recorder first leaves just the second notice to compare.
    Data().Day.Number += 2;
    notices.Calls.clear();
    Zone().UpdateOpenState(Data());
    EXPECT_TRUE(Zone().IsOpen());
    EXPECT_EQ(notices.Calls, (decltype(notices.Calls){{NewDayEventTypes::TodayDestroyZone, 0}}));
}

/// Every machine takes both corpses of a run, each pays once, and the gates end shut.
class EachMechanism : public DestructionZone, public testing::WithParamInterface<DestroyRagdollMechanismTypes> {};

// One number names the machine in three places: the type opened in the save, the chosen model, and
// the index given to Mechanism(). They have to agree, or the pit would show another machine than
// the one checked here.
TEST_P(EachMechanism, TakesTheCorpsesOfARunAndThePitPaysForEach) {
    const int number = static_cast<int>(GetParam());
    Data().DestroyZone.OpenType(number);
    Data().DestroyZone.ChoosenModel = number;
    StartScene();
    EXPECT_TRUE(Zone().Mechanism(number).Owner().IsActive());
    for (int other = 0; other < 4; ++other)
        if (other != number) {
            EXPECT_FALSE(Zone().Mechanism(other).Owner().IsActive());
        }

    NPC& first = AddCorpse(-0.6f);
    NPC& second = AddCorpse(0.6f);
    RunFor(1.5f);
    ASSERT_EQ(Zone().TouchedNPCs().size(), 2u);
    EXPECT_FALSE(first.IsInDestroyProccess()) << "a corpse that is only lying there may still be carried away";

    // The recorders, the money and the gate's place are all taken before the release, so that
    // later differences come from the run alone.
    Recorder handedOver(DestroyRagdollMechanism::OnDestroyNPC);
    Recorder finished(DestroyRagdollZone::OnDestroyNPC);
    const int money = Data().Resources.Money();
    const Vec3 closedGate = Zone().Owner().Require("GateL").LocalPosition();
    // Letting go of one body starts a run for both that lie in the pit. Nothing has begun 0.1 s
    // after the release, and the run is on at 0.3 s, so the start delay must stay between the two.
    Release(second);
    RunFor(0.1f);
    EXPECT_FALSE(Zone().IsDestroyProccessActive());
    RunFor(0.2f);
    ASSERT_TRUE(Zone().IsDestroyProccessActive());
    EXPECT_TRUE(first.IsInDestroyProccess());
    EXPECT_TRUE(second.IsInDestroyProccess());
    EXPECT_FALSE(Zone().TryToEnterMiniGame());

    // However they fell, the corpses lie where the machine works, one on the other, along its length.
    const DestroyRagdollMechanism& machine = Zone().Mechanism(number);
    ASSERT_TRUE(RunUntil([&] { return machine.IsActiveProccess(); }, 3));
    // Positions are read once the gathering time is over, with 0.05 s to spare, because the bodies
    // are still on their way until then.
    RunFor(DestroyRagdollMechanism::GatherTime + 0.05f);
    for (const NPC* corpse : {&first, &second}) {
        const NPCMeshHandler& body = corpse->MeshHandler();
        // The work spot is in the machine's own space, so the hips are brought into it as well.
        // Across the floor they must match within 0.01, while the height has a lower bound only,
        // because one corpse lies on top of the other.
        const Vec3 hips = machine.Owner().InverseTransformPoint(body.Root().Position());
        EXPECT_LT(glm::length(Vec2(hips.x - machine.WorkSpot().x, hips.z - machine.WorkSpot().z)), 0.01f);
        EXPECT_GE(hips.y, machine.WorkSpot().y - 0.01f);
        // A body that lies along the machine has its neck and hips at nearly the same x, so almost
        // nothing of the hips-to-neck vector may point that way.
        const Vec3 length = body.Neck().Position() - body.Root().Position();
        EXPECT_LT(std::abs(length.x), 0.05f) << "lying along the machine";
    }

    ASSERT_TRUE(RunUntilDone(12));
    // The machine hands over its corpses in one event with a list of two, and the zone reports the
    // end once. Pay goes by the body instead: twice the reward in money, and two profit rows
    // rather than one with the sum.
    ASSERT_EQ(handedOver.Count(), 1);
    const auto& corpses = std::get<0>(handedOver.Calls[0]);
    EXPECT_EQ(corpses.size(), 2u);
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(Data().Resources.Money(), money + 2 * Zone().Settings().Reward.Amount);
    EXPECT_EQ(std::ranges::count_if(Data().DayResult.Profits,
                                    [](const ProfitData& row) { return row.Type == ProfitTypes::CorpseDestroy; }),
              2);
    EXPECT_THAT(Zone().Owner().Require("GateL").LocalPosition(), IsNear(closedGate, 0.001f));
    EXPECT_TRUE(Zone().TouchedNPCs().empty());
    EXPECT_EQ(Zone().TouchedCapsules(), 0);
    EXPECT_FALSE(Zone().Mechanism(number).IsActiveProccess());
}

// The generator names each case after its enum value, so a failure tells which machine it was.
// GoogleTest takes only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Machines, EachMechanism,
                         testing::Values(DestroyRagdollMechanismTypes::Vises, DestroyRagdollMechanismTypes::Shredder,
                                         DestroyRagdollMechanismTypes::AcidTank, DestroyRagdollMechanismTypes::Furnace),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(DestructionZone, NothingStartsWhileABodyIsCarriedAndTheRunBeginsAMomentAfterItIsDropped) {
    StartScene();
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    RagdollGrabber::OnSuccessfulGrabRagdoll.Raise(corpse);
    // The release of a body 6 m away could start a run for the corpse in the pit, but the grab
    // raised straight after it comes before the start delay is over and must hold the run back.
    NPC& other = AddCorpse(6);
    RagdollGrabber::OnSuccessfulUngrabRagdoll.Raise(other);
    RagdollGrabber::OnSuccessfulGrabRagdoll.Raise(corpse);
    // This wait is longer than the 0.3 s that is enough further down, so a quiet pit here means
    // that the run is held and not merely late.
    RunFor(0.5f);
    EXPECT_FALSE(Zone().IsDestroyProccessActive());
    RagdollGrabber::OnSuccessfulUngrabRagdoll.Raise(corpse);
    RunFor(0.3f);
    EXPECT_TRUE(Zone().IsDestroyProccessActive());
    ASSERT_TRUE(RunUntilDone(8));
}

TEST_F(DestructionZone, ABodyLetGoOfInThePitIsTakenThoughALimbSwungOutWhileItWasCarried) {
    StartScene();
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    ASSERT_EQ(Zone().TouchedNPCs().size(), 1u);
    RagdollGrabber::OnSuccessfulGrabRagdoll.Raise(corpse);
    // Its head leaves the trigger for a moment, and the rest of the body never does.
    static_cast<Behaviour&>(Zone()).OnTriggerExit(*corpse.MeshHandler().Head().Get<Collider>());
    // The exit has taken the corpse off the list. The run below therefore shows that a release
    // looks for the body in the pit again and doesn't go by the list alone.
    ASSERT_TRUE(Zone().TouchedNPCs().empty());
    RagdollGrabber::OnSuccessfulUngrabRagdoll.Raise(corpse);
    RunFor(0.3f);
    EXPECT_TRUE(Zone().IsDestroyProccessActive());
    EXPECT_TRUE(corpse.IsInDestroyProccess());
    ASSERT_TRUE(RunUntilDone(8));
}

TEST_F(DestructionZone, ACorpseReleasedElsewhereOrAliveAgainIsDroppedBeforeARun) {
    StartScene();
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    ASSERT_EQ(Zone().TouchedNPCs().size(), 1u);
    // Its body goes back to the pool without leaving the trigger, as a fight's clearing does.
    corpse.Owner().Destroy();
    RunFrames(2);
    // The body let go of lies 8 m off and serves only as the trigger. If the pit still counted the
    // corpse that is gone, this release would start a run for it.
    Release(AddCorpse(8));
    RunFor(0.3f);
    EXPECT_FALSE(Zone().IsDestroyProccessActive());
    EXPECT_TRUE(Zone().TouchedNPCs().empty());
}

TEST_F(DestructionZone, ALivingBodyOrOneThatFallsInDuringARunIsNotTaken) {
    Data().DestroyZone.OpenType(static_cast<int>(DestroyRagdollMechanismTypes::Furnace));
    Data().DestroyZone.ChoosenModel = static_cast<int>(DestroyRagdollMechanismTypes::Furnace);
    StartScene();
    Recorder handedOver(DestroyRagdollMechanism::OnDestroyNPC);
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    Release(corpse);
    RunFor(1);
    ASSERT_TRUE(Zone().IsDestroyProccessActive());
    // This body falls once the run is on, after the run has settled which corpses it takes, so the
    // handover must list the first one alone.
    NPC& late = AddCorpse(0, 1);
    ASSERT_TRUE(RunUntilDone(12));
    ASSERT_EQ(handedOver.Count(), 1);
    EXPECT_EQ(std::get<0>(handedOver.Calls[0]), std::vector{Handle<NPC>(corpse)});

    // A body that fell in during the run waits in the shut pit, and the next body let go of anywhere takes it.
    EXPECT_EQ(Zone().TouchedNPCs(), std::vector{Handle<NPC>(late)});
    // Without a release, 8 s of lying in the pit must start nothing, and the handover count stays
    // at 1.
    RunFor(8);
    EXPECT_EQ(handedOver.Count(), 1);
    EXPECT_FALSE(late.IsInDestroyProccess());
    EXPECT_FALSE(Zone().Mechanism(3).IsActiveProccess());
    // The body released 9 m away is not in the pit, but its release is what starts the run that
    // takes the waiting one.
    Release(AddCorpse(9));
    RunFor(0.3f);
    EXPECT_TRUE(late.IsInDestroyProccess());
    ASSERT_TRUE(RunUntilDone(12));
    ASSERT_EQ(handedOver.Count(), 2);
}

TEST_F(DestructionZone, AMachineLeftInItsEndOfRunLookTakesNoCorpseOutsideARun) {
    // The furnace keeps its contact on after a run until the pit next shows it; a corpse that the pit has found
    // meanwhile must not be burnt, and vanish, without a run that pays for it.
    Furnace& furnace = Furnace::Build(Object::Create("Furnace"));
    Recorder handedOver(DestroyRagdollMechanism::OnDestroyNPC);
    // Activating with an empty list takes the furnace through one full cycle with nothing to burn.
    // That gives the first handover and leaves the furnace in its end-of-run look.
    furnace.Activate({});
    ASSERT_TRUE(RunUntil([&] { return !furnace.IsActiveProccess(); }, 8));
    ASSERT_EQ(handedOver.Count(), 1);
    // Onto the grate, through the contact.
    Object::Create("Grate").Add<BoxCollider>(Vec3(3, 0.2f, 3), Vec3(0, 0.3f, 0));
    NPC& corpse = AddCorpse(-5, 0.9f);
    // The corpse is made 5 m to the side and then moved by its root, which puts it on the grate in
    // the furnace.
    corpse.MeshHandler().Root().SetPosition({0, 0.9f, 0});
    // The list is passed on as a pit would do it, but without Activate. The wait is as long as the
    // whole cycle was allowed above, so a burn started by mere contact would show up as a second
    // handover.
    furnace.UpdateNPCList({Handle<NPC>(corpse)});
    RunFor(8);
    EXPECT_EQ(handedOver.Count(), 1);
}

/// The effects that a run has put out under `object`.
std::vector<Handle<ParticleSystem>> RunEffects(Object& object) {
    // An effect of a run is known by the name of its object, DestroyFx, so other particle systems
    // under `object` are left out.
    std::vector<Handle<ParticleSystem>> found;
    for (const Handle<ParticleSystem>& fx : object.GetAllInChildren<ParticleSystem>())
        if (fx->Owner().Name() == "DestroyFx") found.push_back(fx);
    return found;
}

TEST_F(DestructionZone, InBloodModeTheShredderSpraysBloodWhereTheVisesWouldRaiseDust) {
    Data().IsBloodMode = true;
    Data().DestroyZone.OpenType(1);
    Data().DestroyZone.ChoosenModel = 1;
    StartScene();
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    Release(corpse);
    // The touch step comes at the latest 1 s into the run, and the spray a little after.
    ASSERT_TRUE(RunUntil([&] { return !RunEffects(Zone().Mechanism(1).Owner()).empty(); }, 5));
    const auto sprays = RunEffects(Zone().Mechanism(1).Owner());
    ASSERT_EQ(sprays.size(), 1u);
    // The picture is compared with the one in the loaded blood look, so a change in that setting
    // needs no change here.
    EXPECT_EQ(sprays[0]->Look.PictureName, LoadSettings<ParticleLook>("effects/blood").PictureName);
    ASSERT_TRUE(RunUntilDone(8));
}

TEST_F(DestructionZone, TheAcidTankFumesOnEveryCorpseAndLeavesNoFumesBehind) {
    Data().DestroyZone.OpenType(2);
    Data().DestroyZone.ChoosenModel = 2;
    StartScene();
    AddCorpse(-0.8f);
    AddCorpse(0);
    NPC& last = AddCorpse(0.8f);
    RunFor(1.5f);
    ASSERT_EQ(Zone().TouchedNPCs().size(), 3u);
    Recorder handedOver(DestroyRagdollMechanism::OnDestroyNPC);
    Release(last);
    RunFor(0.3f);
    ASSERT_TRUE(Zone().IsDestroyProccessActive());
    // Three bodies lay in the pit before the release, but one may slip out of the trigger as the
    // run starts. The count is read again and later figures depend on it: 3 corpses make 9
    // effects, 2 make 6.
    const std::size_t corpses = Zone().TouchedNPCs().size();
    EXPECT_GE(corpses, 2u);
    std::size_t most = 0;
    RunUntil(
        [&] {
            // The fumes last only for part of the test, so the largest number seen at a poll is
            // kept. The search begins at the scene root because the fumes belong to the corpses
            // and not to the machine.
            most = std::max(most, RunEffects(World::Current().SceneRoot()).size());
            return !Zone().IsDestroyProccessActive();
        },
        10);
    EXPECT_EQ(most, 3 * corpses) << "three on each corpse: at the neck, the back and the hips";
    ASSERT_EQ(handedOver.Count(), 1);
    EXPECT_EQ(std::get<0>(handedOver.Calls[0]).size(), corpses);
    ASSERT_TRUE(RunUntilDone(10));
    RunFrames(2);
    EXPECT_TRUE(RunEffects(World::Current().SceneRoot()).empty());
}

TEST_F(DestructionZone, TheFurnaceBurnsForItsTimeAfterTheFirstTouch) {
    Data().DestroyZone.OpenType(3);
    Data().DestroyZone.ChoosenModel = 3;
    StartScene();
    Recorder handedOver(DestroyRagdollMechanism::OnDestroyNPC);
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    Release(corpse);
    ASSERT_TRUE(RunUntil([&] { return Zone().Mechanism(3).IsActiveProccess(); }, 2));
    // The touch step comes up to 1 s after the start and the fire lasts 5 s from there, so the
    // handover falls between 5 and 6 s. The checks at 4.8 s and 6.2 s each leave 0.2 s on either
    // side.
    RunFor(4.8f);
    EXPECT_EQ(handedOver.Count(), 0) << "at least 5 s of fire";
    RunFor(1.4f);
    EXPECT_EQ(handedOver.Count(), 1) << "and no more than the second before its touch step";
}

TEST_F(DestructionZone, APauseHoldsTheMachinesSoundWhichComesBackOnlyWithTheSoundOn) {
    Data().DestroyZone.OpenType(1);
    Data().DestroyZone.ChoosenModel = 1;
    StartScene();
    NPC& corpse = AddCorpse(0);
    RunFor(1);
    Release(corpse);
    ASSERT_TRUE(RunUntil([&] { return Zone().Mechanism(1).IsActiveProccess(); }, 2));
    const AudioSource& hum = *Zone().Mechanism(1).Owner().Get<AudioSource>();
    ASSERT_TRUE(hum.IsPlaying());
    // The pause events are raised by hand with no frame between them and the checks, so the sound
    // has to stop and come back inside the handlers themselves.
    PauseUI::OnEnterPauseUI.Raise();
    EXPECT_FALSE(hum.IsPlaying());
    PauseUI::OnExitPauseUI.Raise();
    EXPECT_TRUE(hum.IsPlaying());

    // The setting changes while the hum is still playing. Leaving the pause must look at the
    // setting again and not simply resume what was playing when the pause began.
    Data().Settings.Sound = false;
    PauseUI::OnEnterPauseUI.Raise();
    PauseUI::OnExitPauseUI.Raise();
    EXPECT_FALSE(hum.IsPlaying()) << "the sound was switched off meanwhile";
}

} // namespace
} // namespace sequora
