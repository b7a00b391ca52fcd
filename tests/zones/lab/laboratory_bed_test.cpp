/*
 * Lays corpses on the laboratory's table and checks which of them it shuts in, counts for research
 * and takes. A body has to touch the table and then be let go of: a zombie starts a run that
 * closes the lid, while another corpse brings up a warning. The fixture publishes the save as it
 * is built, so tests go straight to AddCorpse and Release. Results are read from the table's
 * state, its event and the save's list of collected bodies.
 */
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/identity/npc_info.h"
#include "npc/npc.h"
#include "npc/npc_info_save_data.h"
#include "player/carrying/ragdoll_grabber.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "zones/lab/laboratory_bed_ragdoll_zone.h"

namespace sequora {
namespace {

using namespace engine;

/// The table at the origin, on a floor.
class LaboratoryBed : public SaveTest {
protected:
    LaboratoryBed() {
        Object::Create("Floor").Add<BoxCollider>(Vec3(8, 0.2f, 8), Vec3(0, -0.1f, 0));
        _bed = Instantiate(Template<LaboratoryBedRagdollZone>{"LabBed", LaboratoryBedRagdollZone::Build});
        PublishSave();
    }

    LaboratoryBedRagdollZone& Bed() const { return *_bed; }

    /// A body that falls limp onto the table, or `x` metres beside it.
    NPC& AddCorpse(bool isZombie, float x = 0) {
        NPC& npc = Instantiate(Template<NPC>{"NPC", NPC::Build},
                               {.Position = Vec3(x, 1.05f, -0.7f), .Rotation = FromEuler({0, 0, 0})});
        npc.Create(NPCMeshListSettingsSO::Load().MeshConfigs.front());
        // The zombie state is set before the kill, so that the body is already a zombie when it
        // becomes a corpse.
        if (isZombie) npc.SetZombieState();
        npc.Kill(true);
        return npc;
    }

    static void Release(NPC& npc) {
        RagdollGrabber::OnSuccessfulGrabRagdoll.Raise(npc);
        RagdollGrabber::OnSuccessfulUngrabRagdoll.Raise(npc);
    }

private:
    Handle<LaboratoryBedRagdollZone> _bed;
};

TEST_F(LaboratoryBed, AZombieCorpseIsShutInCountedForResearchAndTakenAndTheLidOpensAgain) {
    NPC& zombie = AddCorpse(true);
    RunFor(1.2f);
    ASSERT_EQ(Bed().TouchedNPC().Get(), &zombie);
    EXPECT_FALSE(zombie.IsInDestroyProccess());
    Recorder taken(LaboratoryBedRagdollZone::OnDestroyNPC);
    // The lid's resting angle is kept to compare with after the run, since the test doesn't assume
    // a figure for it.
    const float open = Bed().LidAngle();
    Release(zombie);
    RunFor(0.25f);
    ASSERT_TRUE(Bed().IsDestroyProccessActive());
    EXPECT_TRUE(zombie.IsInDestroyProccess());
    // A body laid on the closing table waits outside the run.
    NPC& late = AddCorpse(false);
    RunFor(1);
    // The lid is down about 1.25 s after the release, even with another body lying there, and by
    // then the zombie has been handed over.
    EXPECT_NEAR(Bed().LidAngle(), 0, 0.5f);
    ASSERT_EQ(taken.Count(), 1);
    EXPECT_EQ(std::get<0>(taken.Calls[0]).Get(), &zombie);
    // The save keeps the gender of the body and not the body itself, so the entry outlives the
    // corpse.
    EXPECT_EQ(Data().Lab.CollectedNPC, std::vector{zombie.Info().Data()->Gender});
    EXPECT_TRUE(RunUntil([this] { return !Bed().IsDestroyProccessActive(); }, 5));
    EXPECT_NEAR(Bed().LidAngle(), open, 0.5f);
    EXPECT_FALSE(late.IsInDestroyProccess());
    EXPECT_EQ(Data().Lab.CollectedNPC.size(), 1u);
}

TEST_F(LaboratoryBed, AnotherCorpseIsRefusedWithAWarningAndForgottenOnceCarriedOff) {
    NPC& corpse = AddCorpse(false);
    RunFor(1.2f);
    ASSERT_EQ(Bed().TouchedNPC().Get(), &corpse);
    Release(corpse);
    RunFor(0.3f);
    EXPECT_FALSE(Bed().IsDestroyProccessActive());
    EXPECT_TRUE(Bed().IsWarningShown());

    // Carried away whole, it is no longer the table's: a zombie dropped elsewhere is not taken in its stead.
    corpse.MeshHandler().Root().SetPosition({4, 1, 0});
    // The root is moved 4 m away at one stroke, and the physics needs a little time to report that
    // the body has left. The capsule count must come back to 0, or the table would still think
    // itself touched.
    RunFor(0.3f);
    EXPECT_FALSE(Bed().IsWarningShown());
    EXPECT_FALSE(Bed().TouchedNPC());
    EXPECT_EQ(Bed().TouchedCapsules(), 0);
    Release(AddCorpse(true, 3));
    RunFor(0.3f);
    EXPECT_FALSE(Bed().IsDestroyProccessActive());
    EXPECT_TRUE(Data().Lab.CollectedNPC.empty());
}

TEST_F(LaboratoryBed, ACorpseReleasedElsewhereIsNotTakenWhenItsBodyComesBackAlive) {
    NPC& zombie = AddCorpse(true);
    RunFor(1.2f);
    // The corpse is destroyed while it lies on the table, with no carrying off. The release 3 m
    // away then checks that the table has let go of it.
    zombie.Owner().Destroy();
    RunFrames(2);
    Release(AddCorpse(false, 3));
    RunFor(0.3f);
    EXPECT_FALSE(Bed().IsDestroyProccessActive());
    EXPECT_TRUE(Data().Lab.CollectedNPC.empty());
}

} // namespace
} // namespace sequora
