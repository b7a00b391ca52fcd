/*
 * Checks the guard who shoots an NPC that attacks the player: how his laser closes in, when the
 * shot falls and when he must hold his fire. The fixture provides an attacking NPC; a test raises
 * OnNeedAssistance with it, lets time pass and looks at the NPC, the kill signal and the laser
 * line. NPC bodies are pooled, so the one he aims at can come back as somebody else, and the tests
 * tell such a new life from the old one.
 */
#include "foundation/save/save_data.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/health/player_health_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "zones/checkpoint/guard.h"

#include <functional>

using namespace engine;
using namespace sequora;

namespace {

/// The guard at the origin, an attacker 6 m before him.
class GuardTest : public SaveTest {
protected:
    GuardTest() {
        _manager = NPCManager::Build(Object::Create("NPCManager"));
        _guard = Instantiate(Template<Guard>{"Guard", Guard::Build});
        Data().Tools.OpenTool(ToolTypes::Weapon);
        _npc = Attack(_manager->GenerateNPC());
        RunFrames(2);
    }

    /// Turns the NPC on the player, 6 m before the guard.
    static NPC& Attack(NPC& npc) {
        npc.Owner().SetPosition({0, 0, 6});
        npc.SetZombieState();
        npc.TryToAttackPlayer(ZoneTypes::Elimination);
        // Checked here because, with an attack that had not begun, the tests that expect no shot
        // would pass for the wrong reason.
        EXPECT_TRUE(npc.IsAttacked());
        return npc;
    }

    Guard& TheGuard() const { return *_guard; }
    Handle<NPC> Attacker() const { return _npc; }
    NPCManager& Manager() const { return *_manager; }

    Handle<NPC> _npc;

private:
    Handle<NPCManager> _manager;
    Handle<Guard> _guard;
};

TEST_F(GuardTest, TheLaserClosesInOverTheAimTimeAndTheShotComesAfterTheTrack) {
    // The offset shrinks evenly over the aim time: 1 s of 2 leaves half of it. At 2.5 s it stays
    // at zero and does not swing over to the other side.
    EXPECT_EQ(Guard::AimOffset({10, -6}, 0, 2), Vec2(10, -6));
    EXPECT_EQ(Guard::AimOffset({10, -6}, 1, 2), Vec2(5, -3));
    EXPECT_EQ(Guard::AimOffset({10, -6}, 2.5f, 2), Vec2(0, 0));

    const Recorder<> kills(Guard::OnGuardKillNPC);
    PlayerHealthHandler::OnNeedAssistance.Raise(*Attacker());
    EXPECT_TRUE(TheGuard().IsLineShown());
    // Together with the 0.2 s below, this brackets the shot between 2.2 and 2.4 s after the call.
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
    // Three seconds after the call, well past the 2.3 s at which the shot would have come.
    RunFor(2);
    EXPECT_EQ(kills.Count(), 0);
    EXPECT_FALSE(TheGuard().IsLineShown());
}

TEST_F(GuardTest, OnlyTheLifeHeAimedAtIsShotWhileItIsAliveAndAttacking) {
    // Each case ends the attacker's part a second into the aim; none of them may be shot, nor the body reused.
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"released, its body given at once to a newcomer",
         [this] {
             Manager().ReleaseNPC(Attacker());
             NPC& newcomer = Manager().GenerateNPC();
             // This ASSERT leaves only the lambda. It confirms the premise of the case: without
             // the same body coming back, reuse would not be tested.
             ASSERT_EQ(&newcomer, Attacker().Get()) << "the pool hands the same body back";
             newcomer.Owner().SetPosition({0, 0, 6});
         }},
        {"released and reused by a newcomer who attacks too",
         [this] {
             Manager().ReleaseNPC(Attacker());
             Attack(Manager().GenerateNPC());
         }},
        {"killed by the player", [this] { Attacker()->Kill(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the handle, since the fixture's own is replaced at the end of each round.
        const Handle<NPC> attacker = Attacker();
        const Recorder<> kills(Guard::OnGuardKillNPC);
        PlayerHealthHandler::OnNeedAssistance.Raise(*attacker);
        RunFor(1);
        c.end();
        NPC& body = *attacker.Get();
        // Compared with its state after the change and not with false, because in the last case
        // the player has already killed it.
        const bool wasDead = body.IsDead();
        RunFor(2);
        EXPECT_EQ(kills.Count(), 0);
        EXPECT_EQ(body.IsDead(), wasDead) << "the body in its new life is left alone";
        EXPECT_FALSE(TheGuard().IsLineShown());
        // The next case starts from a fresh attacker.
        Manager().ReleaseNPC(Handle<NPC>(body));
        _npc = Attack(Manager().GenerateNPC());
        RunFrames(2);
    }
}

} // namespace
