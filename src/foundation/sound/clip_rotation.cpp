/*
 * Hands out clips in turn, wrapping round at the end.
 */
#include "foundation/sound/clip_rotation.h"

namespace sequora {

engine::AudioClip ClipRotation::Take() {
    if (_clips.empty()) return {};
    // Wrapped before use: with 3 clips, a number of 4 gives clip 1 and leaves 2.
    _number %= Count();
    return _clips[_number++];
}

} // namespace sequora
