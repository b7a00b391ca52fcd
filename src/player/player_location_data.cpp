/*
 * Packs a position and two view angles into a record, wrapping the angles into one turn: a pitch
 * of -30 is stored as 330, and Pitch() gives -30 again.
 */
#include "player/player_location_data.h"

namespace sequora {

PlayerLocationData PlayerLocationData::From(engine::Vec3 position, float yaw, float pitch) {
    constexpr float FullTurn = 360;
    return {
        .PositionX = position.x,
        .PositionY = position.y,
        .PositionZ = position.z,
        .CharacterRotationY = engine::Repeat(yaw, FullTurn),
        .CameraRotationX = engine::Repeat(pitch, FullTurn),
    };
}

} // namespace sequora
