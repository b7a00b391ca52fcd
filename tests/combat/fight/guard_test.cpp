#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/health/player_health_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "zones/checkpoint/guard.h"

using namespace engine;
using namespace sequora;

namespace {

/// The guard at the origin, an attacker 6 m before him.
class GuardTest : public SaveTest {
protected:
    GuardTest() {
        _manager = NPCManager::Build(Object::Create("NPCManager"));
        _guard = Instantiate(Template<Guard>{"Guard", Guard::Build});
        NPC& npc = _manager->GenerateNPC();
        npc.Owner().SetPosition({0, 0, 6});
        _npc = npc;
        RunFrames(2);
    }

    Guard& TheGuard() const { return *_guard; }
    Handle<NPC> Attacker() const { return _npc; }
    NPCManager& Manager() const { return *_manager; }

private:
    Handle<NPCManager> _manager;
    Handle<Guard> _guard;
    Handle<NPC> _npc;
};

TEST_F(GuardTest, TheLaserClosesInOverTheAimTimeAndTheShotComesAfterTheTrack) {
    EXPECT_EQ(Guard::AimOffset({10, -6}, 0, 2), Vec2(10, -6));
    EXPECT_EQ(Guard::AimOffset({10, -6}, 1, 2), Vec2(5, -3));
    EXPECT_EQ(Guard::AimOffset({10, -6}, 2.5f, 2), Vec2(0, 0));

    const Recorder<> kills(Guard::OnGuardKillNPC);
    PlayerHealthHandler::OnNeedAssistance.Raise(*Attacker());
    EXPECT_TRUE(TheGuard().IsLineShown());
    RunFor(2.2f);
    EXPECT_FALSE(Attacker()->IsDead()) << "still tracking at 2.2 s";
    EXPECT_TRUE(TheGuard().IsLineShown());
    RunFor(0.2f);
    EXPECT_TRUE(Attacker()->IsDead()) << "shot at about 2.3 s";
    EXPECT_EQ(kills.Count(), 1);
    EXPECT_FALSE(TheGuard().IsLineShown());
}

TEST_F(GuardTest, AnAttackerTakenAwayWhileHeAimsIsNotShotAndHisLineGoesOff) {
    const Recorder<> kills(Guard::OnGuardKillNPC);
    PlayerHealthHandler::OnNeedAssistance.Raise(*Attacker());
    RunFor(1);
    Manager().ReleaseNPC(Attacker());
    RunFor(2);
    EXPECT_EQ(kills.Count(), 0);
    EXPECT_FALSE(TheGuard().IsLineShown());
}

} // namespace
