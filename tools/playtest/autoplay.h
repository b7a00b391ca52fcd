#pragma once

#include "ui/tutorial/tutorial_states.h"
#include "zones/destruction/destroy_ragdoll_zone_data.h"

#include <optional>
#include <random>

namespace playtest {

class Session;

/// Plays as a careful player would, by touches alone, reading the world only to choose. Each throws Failure where a
/// person would be stuck.
namespace autoplay {

/// A player who decides by a coin of their own, seeded as the game is, in place of what the inspection tells.
using Coin = std::mt19937;

/// Calls, inspects and decides everyone waiting at the gate today, from the check point. Inspecting, the player
/// also takes the temperature and listens to the lungs with the tools owned, and searches a bag on the table,
/// seizing its contraband. With a coin, each goes where it falls.
void Queue(Session& session, bool isInspecting = false, Coin* coin = nullptr);

/// Clears a pen that has turned, and calls back from it everyone whose night has told what they are.
void Rechecks(Session& session, Coin* coin = nullptr);

/// On a fight day: starts the fight from the bed, wins it in the arena with the weapon in hand, opens the chest,
/// picks up its loot and leaves the arena. Nothing on any other day. Returns the money picked up.
int Fight(Session& session);

/// Walks to the hut and sleeps through the night into the next morning.
void Sleep(Session& session);

/// Once the camp is open, fills each of its stores that the coming night would empty, as far as the wallet goes.
void Camp(Session& session);

/// Once the disposal pit is open, carries every body lying about to it and lets the machine installed take it. A
/// machine asked for is installed first at the pit's console, and unlocked there if it must be.
void Corpses(Session& session, std::optional<sequora::DestroyRagdollMechanismTypes> machine = {});

/// Takes every pickup that lies ready: the tools and the pistol from their days on, and the tree's gift.
void Collect(Session& session);

/// Once the wallet holds twice the price, upgrades the basic scanner at the tools counter.
void Shop(Session& session);

/// From wherever the tutorial stands to its finish window and past it, doing what each step asks. Fails at a
/// step that a player could not get past. Restarted, the game is saved and started again as each step begins;
/// with `until`, it stops as that step begins.
void TutorialSteps(Session& session, bool isRestartedAtEachStep = false,
                   std::optional<sequora::TutorialStates> until = {});

/// Whole days: re-checks, the queue with the tools and bags inspected, the camp's supplies, the pickups, the shop, a
/// fight on its day, the bodies to the pit once it opens, and the night. From one bedtime to the next the wallet
/// must move by just what the sleep screen lists, the pickups and the fight's chest held, less what the camp's
/// stores and the shop cost. Each bedtime prints one line of JSON: the wallet, what moved it, what opened that day
/// and the cheapest thing new that the wallet could buy. With a coin, everyone is decided by it, uninspected.
void Days(Session& session, int days, Coin* coin = nullptr);

} // namespace autoplay
} // namespace playtest
