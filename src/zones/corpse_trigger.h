#pragma once

#include "engine/core/handle.h"

#include <cstddef>

namespace engine {
class Collider;
}

namespace sequora {

class NPC;

/// What the destruction pit and the laboratory table, both of which take corpses that fall onto them, ask before
/// they act. Each step is written to the log, so that a body that is not taken tells why.
namespace corpse_trigger {

/// Whether a part of `owner` that came into the trigger as `other` brings a new corpse: a falling part of a dead
/// NPC that the zone does not hold yet (`isHeld`). `grabbed` is the body the player carries, if any.
bool BringsNewCorpse(const engine::Collider& other, const engine::Handle<NPC>& owner, bool isHeld,
                     const engine::Handle<NPC>& grabbed);

/// Whether a run may start now: with `corpses` held and `capsules` of their parts in the trigger, while the player
/// carries no body and no run is under way.
bool MayStartRun(std::size_t corpses, int capsules, bool isCarrying, bool isRunning);

} // namespace corpse_trigger
} // namespace sequora
