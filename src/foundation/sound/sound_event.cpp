/*
 * Finds events by type with a linear search and checks that a registry repeats no type.
 */
#include "foundation/sound/sound_event.h"

#include "engine/storage/json.h"

#include <algorithm>

namespace sequora::Sound {

const SoundEvent* SoundEventRegistry::GetSoundEvent(SoundEventType type) const {
    const auto found = std::ranges::find(_soundList, type, &SoundEventTypePair::Type);
    return found == _soundList.end() ? nullptr : &found->Event;
}

void SoundEventRegistry::Check(const engine::JsonIn& in) const {
    // The search stops at the first match, so a second pair of the same type gets the first one's
    // address and fails.
    for (const SoundEventTypePair& pair : _soundList)
        in.Require(GetSoundEvent(pair.Type) == &pair.Event, "_soundList", "must hold each type only once");
}

} // namespace sequora::Sound
