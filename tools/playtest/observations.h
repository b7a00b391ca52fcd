#pragma once

#include "engine/core/handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace sequora {
class NPC;
}

/// What a script can read from the running game, as JSON text.
namespace playtest {

std::string RecordText();
/// The value at a JSON pointer into the live record. "/NPC/NPCList/#" gives a list's length.
std::string RecordValue(std::string_view pointer);
/// Compares two JSON values with ==, !=, <, <=, > or >=. A bare word counts as a text.
bool Compare(std::string_view left, std::string_view comparison, std::string_view right);
/// The sum of two JSON numbers.
std::string Sum(std::string_view left, std::string_view right);

/// The visible texts and buttons.
std::string InterfaceText();
/// Every text that is shown at or below the named object, joined by spaces.
std::string TextOf(std::string_view name);

/// The bodies lying about that no machine has taken yet. The dead leave the list of people at once, so they are
/// looked for in the world.
std::vector<engine::Handle<sequora::NPC>> LyingBodies();
/// The zombies of a horde that are up and about in the arena.
int AliveHordeZombies();

} // namespace playtest
