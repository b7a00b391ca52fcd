#pragma once

namespace playtest {

class Session;

/// Plays as a careful player would, by touches alone, reading the world only to choose. Each throws Failure where a
/// person would be stuck.
namespace autoplay {

/// Calls, inspects and decides everyone waiting at the gate today, from the check point.
void Queue(Session& session);

/// Clears a pen that has turned, and calls back from it everyone whose night has told what they are.
void Rechecks(Session& session);

/// Walks to the hut and sleeps through the night into the next morning.
void Sleep(Session& session);

/// Whole days: re-checks, the queue, and the night. From one bedtime to the next the wallet must move by just what
/// the sleep screen lists, since nothing is bought.
void Days(Session& session, int days);

} // namespace autoplay
} // namespace playtest
