#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace sequora {

/// Where the player stood and looked. Of the angles, in degrees from 0 to 360, only the body's yaw and the
/// camera's pitch are used.
struct PlayerLocationData {
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    float CharacterRotationX = 0;
    float CharacterRotationY = 0;
    float CharacterRotationZ = 0;
    float CameraRotationX = 0;
    float CameraRotationY = 0;
    float CameraRotationZ = 0;
    ENGINE_FIELDS(PositionX, PositionY, PositionZ, CharacterRotationX, CharacterRotationY, CharacterRotationZ,
                  CameraRotationX, CameraRotationY, CameraRotationZ)

    static PlayerLocationData From(engine::Vec3 position, float yaw, float pitch);

    /// The origin stands for "nowhere yet".
    bool HasPosition() const { return Position() != engine::Vec3(0); }
    engine::Vec3 Position() const { return {PositionX, PositionY, PositionZ}; }
    float Yaw() const { return CharacterRotationY; }
    /// Within ±180, as the look control keeps it: looking up is negative.
    float Pitch() const { return engine::DeltaAngle(0, CameraRotationX); }
};

} // namespace sequora
