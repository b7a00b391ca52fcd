/*
 * Puts an NPC in front of a real player and checks what the view and the interaction make of it.
 * Swipes turn the view, and frames must run after each one before the results are read, because
 * the reports come out of the running game rather than from the swipe itself.
 */
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/npc.h"
#include "player/interaction/interaction_handler.h"
#include "player/player_test.h"
#include "player/vision/vision.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using namespace engine;

class Scanner : public PlayerTest {
protected:
    NPC& AddNPC(Vec3 position) {
        NPC& npc =
            Instantiate(Template<NPC>{"NPC", NPC::Build}, {.Position = position, .Rotation = FromEuler({0, 180, 0})});
        npc.Create(NPCMeshListSettingsSO::Load().MeshConfigs.front());
        return npc;
    }
};

TEST_F(Scanner, AFirstBodyInViewIsAnnouncedOnceAndEveryEmptyLookLosesIt) {
    NPC& npc = AddNPC({0, 0, 1.3f});
    Recorder seen(Vision::OnUpdateVisionNPC);
    Recorder distances(Vision::OnUpdateStencilDistance);
    // From over the head down to the chest.
    Swipe({0, -60}, 3);
    RunFor(0.5f);
    // A loss is reported on the same event with a null NPC, so only calls that carry one count as
    // announcements.
    const auto announced =
        std::ranges::count_if(seen.Calls, [](const auto& call) { return std::get<0>(call) != nullptr; });
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Player().VisionNPC().Get(), &npc);
    ASSERT_GT(distances.Count(), 3);
    // Accepts 0.9 to 1.7, since the ray need not meet the body exactly above its origin.
    EXPECT_NEAR(std::get<0>(distances.Calls.back()), 1.3f, 0.4f);

    Swipe({300, 0}, 10);
    RunFor(0.3f);
    EXPECT_EQ(Player().VisionNPC().Get(), nullptr);
    EXPECT_EQ(std::get<0>(seen.Calls.back()), nullptr);
}

TEST_F(Scanner, ACorpseWithinReachIsOfferedToBeCarried) {
    NPC& npc = AddNPC({0, 0, 1.2f});
    RunFor(0.2f);
    npc.Kill(true);
    RunFor(1.5f);
    // Down at the body on the floor.
    Swipe({0, -160}, 8);
    RunFor(0.5f);
    EXPECT_EQ(Player().Interaction().CurrentType(), InteractionTypes::Grab);
    // Steps back from the body with the view unchanged, so distance is what withdraws the offer.
    Walk({0, -1}, 0.6f);
    RunFor(0.5f);
    EXPECT_EQ(Player().Interaction().CurrentType(), InteractionTypes::Empty) << "out of reach";
}

} // namespace
} // namespace sequora
