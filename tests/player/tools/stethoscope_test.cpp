/*
 * Checks the lungs that the stethoscope reveals on an NPC: their state, when they are shown and
 * how far they have been heard. The fixture supplies a queue of NPCs; a helper then gives one its
 * symptoms, brings it to the check and puts it under view with the tool in hand. From there the
 * tests raise the start, update and stop of listening themselves, so the progress is an exact
 * number and no time has to pass. The last test reads the settings alone.
 */
#include "foundation/save/save_data.h"
#include "npc/health/breathe_settings.h"
#include "npc/health/health_status_data.h"
#include "npc/health/npc_lungs.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/stethoscope_settings.h"
#include "player/tools/tool_handler.h"
#include "player/vision/vision.h"
#include "support/save_test.h"
#include "support/scene_points.h"

namespace sequora {
namespace {

using namespace engine;
using enum SymptomTypes;

/// The day's first queue, with the stethoscope in hand; the listening is raised by hand.
class StethoscopeLungs : public SaveTest {
protected:
    StethoscopeLungs() {
        _manager = BuildQueue();
        PublishSave();
        RunFrames();
    }

    NPC& Live(int index) const { return *_manager->LiveNPCs().at(index); }
    // Leaves the NPC ready to be listened to. The health must be set before the check zone is
    // reached, and the tool and the view are raised last, as showing the lungs takes both. The
    // view stays on this NPC until another report, so a later call for another index moves it.
    NPCLungs& LungsAtCheck(int index, std::vector<SymptomTypes> kinds, NPCHealthStatusTypes status) {
        NPC& npc = Live(index);
        HealthStatusData health{.Status = status};
        health.FillSimptoms(std::move(kinds));
        npc.SetHealth(health);
        npc.Lungs()->OnReachCheckZone();
        ToolHandler::OnActivateToolType.Raise(ToolTypes::Stethoscope);
        Vision::OnUpdateVisionNPC.Raise(&npc);
        return *npc.Lungs();
    }
    static const BreatheSettingsSO& Settings() { return BreatheSettingsSO::Load(); }

    Handle<NPCManager> _manager;
};

TEST_F(StethoscopeLungs, TheyShowOnlyWhenListenedToAndSuspicionWinsOverInfection) {
    NPCLungs& lungs = LungsAtCheck(0, {Suspicious_Lungs, Danger_Infected_Lungs}, NPCHealthStatusTypes::Suspicious);
    EXPECT_EQ(lungs.State(), NPCHealthStatusTypes::Suspicious);
    EXPECT_TRUE(lungs.IsShown());
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Thermometer);
    EXPECT_FALSE(lungs.IsShown()) << "only with the stethoscope in hand";
    ToolHandler::OnActivateToolType.Raise(ToolTypes::Stethoscope);
    Vision::OnUpdateVisionNPC.Raise(&Live(1));
    EXPECT_FALSE(lungs.IsShown()) << "nor while someone else is looked at";
    EXPECT_EQ(LungsAtCheck(2, {Danger_Infected_Lungs}, NPCHealthStatusTypes::Infected).State(),
              NPCHealthStatusTypes::Infected);
    // A fever makes the NPC suspicious but says nothing of the lungs: their state comes from the
    // lung symptoms, not from the overall status.
    EXPECT_EQ(LungsAtCheck(1, {Suspicious_Temperature}, NPCHealthStatusTypes::Suspicious).State(),
              NPCHealthStatusTypes::Healthy);
}

TEST_F(StethoscopeLungs, ListeningStoppedHalfwayHidesTheResultButOneHeardInFullStays) {
    NPC& npc = Live(0);
    NPCLungs& lungs = LungsAtCheck(0, {Danger_Infected_Lungs}, NPCHealthStatusTypes::Infected);
    StethoscopeHandler::OnStartListening.Raise();
    StethoscopeHandler::OnUpdateListening.Raise(npc, 0.5f);
    // Volume and coefficient both follow the progress, so 0.5 gives half the maximum volume.
    EXPECT_FLOAT_EQ(lungs.Volume(), 0.5f * Settings().MaxBreatheVolume);
    EXPECT_FLOAT_EQ(lungs.Coefficient(), 0.5f);
    StethoscopeHandler::OnStopListening.Raise();
    EXPECT_EQ(lungs.Volume(), 0);
    EXPECT_EQ(lungs.Coefficient(), 0);
    // The colour falls back as well, so a partial listening leaves no hint of the infection.
    EXPECT_EQ(lungs.CurrentColor(), Settings().UnknownColor);

    StethoscopeHandler::OnStartListening.Raise();
    // Just short of 1 on purpose: 0.995 already counts as heard in full, and the stop after it
    // must not reset the result as the one above did.
    StethoscopeHandler::OnUpdateListening.Raise(npc, 0.995f);
    StethoscopeHandler::OnStopListening.Raise();
    EXPECT_TRUE(lungs.IsFullDetected());
    EXPECT_GT(lungs.Coefficient(), 0.99f);
    const Color heard = lungs.CurrentColor();
    // One channel within 0.01 is compared, because at 0.995 the colour may not have reached its
    // end exactly.
    EXPECT_NEAR(heard.g, Settings().InfectedColor.g, 0.01f);
    Vision::OnUpdateVisionNPC.Raise(nullptr);
    EXPECT_TRUE(lungs.IsShown()) << "heard in full, they stay when the view leaves everyone";
}

TEST_F(StethoscopeLungs, AVaccineCuresTheLungsToo) {
    NPC& npc = Live(0);
    NPCLungs& lungs = LungsAtCheck(0, {Danger_Infected_Lungs}, NPCHealthStatusTypes::Infected);
    ASSERT_EQ(lungs.State(), NPCHealthStatusTypes::Infected);
    npc.SetVaccinedState();
    // The cure takes effect some time after the vaccine; the health is asserted first, so a
    // failure below concerns the lungs alone.
    RunFor(8);
    ASSERT_TRUE(npc.Data().Health->IsHealthy());
    EXPECT_EQ(lungs.State(), NPCHealthStatusTypes::Healthy);
}

TEST_F(StethoscopeLungs, ALevelPastTheTableUsesItsLastEntryAndEveryListeningEndsInTime) {
    for (const StethoscopeSettingSO& model : StethoscopeSymptomSettingsSO::Load().Models) {
        // Level 40 lies beyond the table, so the last entry must be returned instead of a read
        // past the end.
        EXPECT_EQ(model.GetSpeed(40), model.Speed.back());
        EXPECT_LT(model.Speed.front(), 2) << "a release after 2 s no longer counts";
    }
    const StethoscopeSymptomSettingsSO& settings = StethoscopeSymptomSettingsSO::Load();
    // Addresses are compared, so it is the very same entry and not an equal one. With both
    // symptoms the infected curve is chosen, though the lungs' state in the first test is
    // Suspicious.
    EXPECT_EQ(&settings.GetSine({Suspicious_Lungs, Danger_Infected_Lungs}), &settings.InfectedSize);
    EXPECT_EQ(&settings.GetSine({}), &settings.HealthySine);
}

} // namespace
} // namespace sequora
