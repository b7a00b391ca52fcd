#pragma once

#include "engine/render/camera.h"
#include "engine/render/picture.h"

namespace viewer {

/// Where the camera stands. What is left out is chosen so that the subject fills the picture.
struct Shot {
    /// Degrees round the subject, 0 facing its front (+Z), and above it.
    float Yaw = 30;
    float Pitch = 15;
    float FieldOfView = 35;
    std::optional<engine::Vec3> Target;
    std::optional<float> Distance;
    /// Replaces the yaw, pitch and distance.
    std::optional<engine::Vec3> Eye;
};

struct StudioOptions {
    glm::ivec2 Size{1280, 720};
    int Quality = 0;
    bool HasGround = true;
    /// No sky and no ground.
    bool IsTransparent = false;
};

/// A world with the game's content and light, a camera and a floor, for taking pictures of whatever is put on its
/// stage. Step the world to let things move.
class Studio {
public:
    explicit Studio(const StudioOptions& options = {});

    engine::World& GetWorld() { return _world; }
    engine::Object& Stage() { return *_stage; }
    /// Adds the baked model to the stage, beside those already there.
    engine::Object& AddInRow(std::string_view model);

    /// Frames the whole stage, or one thing on it.
    engine::Picture Shoot(const Shot& shot) { return Shoot(shot, Stage()); }
    engine::Picture Shoot(const Shot& shot, engine::Object& subject);

private:
    engine::World _world;
    engine::Handle<engine::Object> _stage;
    engine::Handle<engine::Camera> _camera;
};

/// Pictures of one size in a grid, row by row.
engine::Picture ContactSheet(const std::vector<engine::Picture>& pictures, int columns);

} // namespace viewer
