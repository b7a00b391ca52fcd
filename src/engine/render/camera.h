#pragma once

#include "engine/render/roster.h"
#include "engine/render/volumes.h"

namespace engine {

struct ViewRay {
    Vec3 Origin;
    Vec3 Direction;
};

/// Draws the layers of its mask, looking along its object's +Z. Screen points are pixels from the bottom left.
class Camera final : public Rostered<Camera> {
public:
    /// The first running camera that is no overlay; null if there is none.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the height of the view in metres, while IsOrthographic.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    ViewRay ScreenToRay(Vec2 point) const;
    Frustum GetFrustum() const;

    Mat4 WorldToView() const;
    Mat4 Projection(float aspect) const;

    LayerMask Mask = LayerMask::All();
    float NearClip = 0.05f;
    float FarClip = 400;
    bool IsOrthographic = false;
    /// Drawn over the main camera's picture with a depth of its own, so that held tools never sink into walls.
    bool IsOverlay = false;

private:
    Mat4 WorldToClip() const;

    float _fieldOfView = 60;
    float _orthographicSize = 5;
};

} // namespace engine
