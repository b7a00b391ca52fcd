#pragma once

namespace engine {
class Object;
}

namespace playtest {

class Session;

/// Turns the view with a finger on the look pad to the object, or to a point so many metres above it. Throws Failure
/// if it does not get there.
void Face(Session& session, engine::Object& target, float height = 0);

/// Walks to the object with a finger on the movement pad, along the navigation mesh, while another finger turns the
/// view the way it goes. Throws Failure if the player gets stuck or does not arrive.
void GoTo(Session& session, engine::Object& target);

} // namespace playtest
