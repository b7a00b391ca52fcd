#pragma once

#include "engine/scene/behaviour.h"

#include <algorithm>

struct dtCrowdAgent;

namespace engine {

/// Something up to a few metres across that agents steer round while it is running: a person who stands still, a
/// crate. It follows its object. Paths do not know of it, and an agent with no way round squeezes past, so what
/// must bar the way belongs in the navigation mesh.
class NavObstacle final : public Behaviour {
public:
    /// A round one.
    explicit NavObstacle(float radius = 0.3f) { SetRadius(radius); }
    /// A box with rounded ends, about the object's position.
    explicit NavObstacle(Vec3 size) : _size(size) {}

    float Radius() const { return std::min(_size.x, _size.z) / 2; }
    void SetRadius(float radius) { _size = Vec3(2 * radius); }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    void TakePlace();
    void LeavePlace();

    Vec3 _size;
    /// The crowd knows only circles, so a box is a row of them.
    std::vector<dtCrowdAgent*> _posts;
};

} // namespace engine
