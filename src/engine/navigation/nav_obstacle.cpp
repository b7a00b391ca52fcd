/*
 * Stands a row of motionless crowd members, called posts, in for an obstacle, so that agents steer
 * round it. TakePlace fits the posts to the object's present size and place and may be repeated;
 * LeavePlace gives them back.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/crowd.h"

#include <cmath>

namespace engine {
namespace {

constexpr float ThinnestPost = 0.15f;

} // namespace

void NavObstacle::OnEnable() { Crowd::Current().Add(*this); }

void NavObstacle::OnDisable() {
    LeavePlace();
    Crowd::Current().Remove(*this);
}

void NavObstacle::TakePlace() {
    const Vec3 size = glm::abs(_size * Owner().Scale());
    const float radius = std::min(size.x, size.z) / 2;
    const float rowLength = std::abs(size.x - size.z);
    const Vec3 row = (size.x > size.z ? Owner().Right() : Owner().Forward()) * rowLength;
    // A box of 2 by 0.6 m has radius 0.3 and a row of 1.4, so 3 gaps and 4 posts. ThinnestPost
    // keeps a very thin box from needing hundreds.
    const int gaps = static_cast<int>(std::ceil(rowLength / (2 * std::max(radius, ThinnestPost))));
    const std::size_t postCount = radius > 0 ? gaps + 1 : 0;

    if (_posts.size() > postCount) LeavePlace();
    while (_posts.size() < postCount) {
        dtCrowdAgent* post = Crowd::Current().Admit(Owner().Position());
        // With no post to be had, the row stays short until a later call fills it.
        if (!post) break;
        // The crowd leaves a member in this state alone, yet lets the others see it.
        post->state = DT_CROWDAGENT_STATE_INVALID;
        _posts.push_back(post);
    }
    for (std::size_t index = 0; index < _posts.size(); ++index) {
        const float along = gaps > 0 ? static_cast<float>(index) / gaps - 0.5f : 0;
        const Vec3 position = Owner().Position() + row * along;
        std::copy_n(&position.x, 3, _posts[index]->npos);
        _posts[index]->params.radius = radius;
    }
}

void NavObstacle::LeavePlace() {
    for (const dtCrowdAgent* post : std::exchange(_posts, {})) Crowd::Current().Dismiss(*post);
}

} // namespace engine
