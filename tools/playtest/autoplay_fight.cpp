#include "combat/boss/boss.h"
#include "combat/fight/boss_fight_handler.h"
#include "combat/fight/boss_reward_chest.h"
#include "combat/horde/horde_spawner.h"
#include "combat/horde/horde_zombie.h"
#include "engine/core/enum.h"
#include "engine/physics/collider.h"
#include "foundation/bed_station.h"
#include "foundation/game_controller.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "player/player_manager.h"
#include "playtest/autoplay.h"
#include "playtest/failure.h"
#include "playtest/hands.h"
#include "playtest/interruptions.h"
#include "playtest/observations.h"
#include "playtest/session.h"
#include "playtest/steering.h"

using namespace engine;
using sequora::BossFightHandler;

namespace playtest::autoplay {
namespace {

/// A press of the shot button long enough for a shot or a swing.
constexpr float ShotPress = 0.25f;
/// The longest that a fight may take a player who keeps shooting.
constexpr float FightPatience = 900;
constexpr float LootPatience = 3;
constexpr float ReadyPatience = 5;
constexpr int LootPasses = 3;
constexpr float BedGlance = 2;
constexpr float BedPatience = 40;
/// Where a zombie is aimed at: its chest.
constexpr float ZombieChest = 1.25f;

bool TryToFace(Session& session, Object& target, float height = 0) {
    try {
        Face(session, target, height);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

/// Taps the interaction button once it offers something to do with what is in view.
bool TryToAct(Session& session) {
    const auto isOffered = [] { return CanTap("InteractionButton") && !TextOf("Action").empty(); };
    if (!session.WaitUntil(isOffered, LootPatience)) return false;
    Tap(session, "InteractionButton");
    return true;
}

BossFightHandler& TheFight() {
    const auto game = sequora::GameController::Instance();
    if (!game || !game->BossFight()) throw Failure("there is no fight");
    return *game->BossFight();
}

Object& Place(std::string_view name) {
    if (Object* place = FindShown(name)) return *place;
    throw Failure("there is no {}", name);
}

/// The giant's head, or the horde zombie nearest the player; null while none is there.
Object* NextTarget(const BossFightHandler& fight, float& height) {
    if (const Handle<sequora::Boss> boss = fight.SpawnedBoss(); boss && !boss->IsDead()) {
        height = 0;
        return &boss->Head();
    }
    const Vec3 player = sequora::PlayerManager::Instance()->Position();
    Object* nearest = nullptr;
    for (const Handle<sequora::HordeZombie>& zombie : fight.Horde()->ActiveZombies())
        if (zombie && zombie->IsAlive() &&
            (!nearest || Distance(zombie->Owner().Position(), player) < Distance(nearest->Position(), player)))
            nearest = &zombie->Owner();
    height = ZombieChest;
    return nearest;
}

/// How far a fight has come, for a failure's message.
std::string Progress(const BossFightHandler& fight) {
    const float health = sequora::SaveSystem::Data().Health;
    if (const Handle<sequora::Boss> boss = fight.SpawnedBoss(); boss && !boss->IsDead())
        return fmt::format("the giant stands, the player's health {:.2f}", health);
    const sequora::HordeSpawner& horde = *fight.Horde();
    return fmt::format("{} of the horde's {} down, {} up, the player's health {:.2f}", horde.DefeatedZombies(),
                       horde.TotalSpawnSize(), horde.ActiveZombies().size(), health);
}

void Launch(Session& session, const BossFightHandler& fight) {
    CloseInterruptions(session);
    GoTo(session, Place("HutDoor"));
    GoTo(session, Place("BedStand"));
    Face(session, Place("Bed"));
    // People still walking to their places keep the bed from starting it a while, as from sleeping.
    std::optional<sequora::CantSleepReasonTypes> refusal;
    const Subscription refusals = sequora::BedStation::OnCantSleep.Subscribe([&](sequora::CantSleepReasonTypes reason) {
        if (reason != sequora::CantSleepReasonTypes::BossFight &&
            reason != sequora::CantSleepReasonTypes::HordeBossFight)
            refusal = reason;
    });
    for (float waited = 0;; waited += BedGlance) {
        if (waited > BedPatience)
            throw Failure("the bed does not start the fight: {}", refusal ? EnumName(*refusal) : "it stays dark");
        CloseInterruptions(session);
        if (TryToTap(session, "InteractionButton", 3) &&
            session.WaitUntil([&] { return fight.IsBossFightActive(); }, BedGlance))
            return;
        session.Wait(BedGlance);
    }
}

void Enter(Session& session, const BossFightHandler& fight) {
    CloseInterruptions(session);
    GoTo(session, Place("ArenaEntrance"));
    GoTo(session, Place("ArenaStart"));
    if (!session.WaitUntil([&] { return !fight.StartTrigger().IsEnabled(); }, 3))
        throw Failure("the fight does not start");
    // Walking in puts the weapon in hand; a second press of its button would only open the weapons' popup.
    session.Wait(0.3f);
    if (CanTap("ShotButton0") || CanTap("ShotButton1")) return;
    if (!TryToTap(session, "WeaponButton", 2)) throw Failure("there is no weapon to fight with");
}

void Win(Session& session, const BossFightHandler& fight) {
    for (float fought = 0; !fight.Chest(); fought += ShotPress) {
        if (fought > FightPatience) throw Failure("the fight is never won: {}", Progress(fight));
        CloseInterruptions(session);
        float height = 0;
        if (Object* target = NextTarget(fight, height)) {
            // It may run on while the view turns; near enough is worth a shot.
            TryToFace(session, *target, height);
            // Either shot button fires, once the weapon is ready again; the thumb takes whichever it can reach.
            const auto isReady = [] { return CanTap("ShotButton0") || CanTap("ShotButton1"); };
            // A hint that comes up in the fight, such as the first word on health, covers the buttons.
            if (!session.WaitUntil(isReady, ReadyPatience) &&
                !(CloseInterruptions(session) && session.WaitUntil(isReady, ReadyPatience)))
                throw Failure("the weapon never gets ready to fire");
            Hold(session, CanTap("ShotButton0") ? "ShotButton0" : "ShotButton1", ShotPress);
        } else {
            session.Wait(ShotPress);
        }
    }
}

int Loot(Session& session, const BossFightHandler& fight) {
    sequora::BossRewardChest& chest = *fight.Chest();
    session.Wait(2);
    CloseInterruptions(session);
    // It may have landed at the player's feet, too steep to look down on: a step back from it helps.
    if (!TryToFace(session, chest.Owner(), 0.3f)) {
        GoTo(session, Place("ArenaStart"));
        Face(session, chest.Owner(), 0.3f);
    }
    if (!TryToAct(session)) throw Failure("the chest cannot be opened");
    // A late fight's chest throws many bundles, a few a second: the wait goes on while it still throws.
    for (std::size_t thrown = 0; !fight.FinishTrigger().IsEnabled(); thrown = chest.RewardObjects().size())
        if (!session.WaitUntil(
                [&] { return fight.FinishTrigger().IsEnabled() || chest.RewardObjects().size() > thrown; }, 10))
            throw Failure("the chest stays shut");
    session.Wait(1.5f);
    const int before = sequora::SaveSystem::Resources().Money();
    // Pieces lie over one another: whichever is taken, the rest are still there for the next look.
    for (int pass = 0; pass < LootPasses; ++pass)
        for (const auto& loot : chest.RewardObjects())
            if (loot && loot->IsActive() && TryToFace(session, loot->Owner())) TryToAct(session);
    return sequora::SaveSystem::Resources().Money() - before;
}

} // namespace

int Fight(Session& session) {
    BossFightHandler& fight = TheFight();
    if (!fight.IsBossFightRightNow()) return 0;
    Launch(session, fight);
    Enter(session, fight);
    Win(session, fight);
    // The weapon goes away, for the scanner again: its shot button would take the thumb that turns the view.
    TryToTap(session, "ScannerButton", 2);
    const int money = Loot(session, fight);
    GoTo(session, Place("ArenaExit"));
    if (!session.WaitUntil([&] { return !fight.IsBossFightRightNow(); }, 3)) throw Failure("the arena cannot be left");
    // A won fight may be followed by an ad.
    session.Wait(1);
    CloseInterruptions(session);
    return money;
}

} // namespace playtest::autoplay
