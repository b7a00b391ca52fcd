#pragma once

#include "engine/physics/physics_scene.h"

#include <map>
#include <set>

namespace engine {

class DynamicBody;
class Tie;

/// Moves the dynamic bodies, with Bullet. Other colliders enter Bullet's world only when one comes near them, and
/// while all of them sleep it is not stepped at all.
class Simulation {
public:
    explicit Simulation(const PhysicsScene& scene);
    ~Simulation();

    /// Works from the scene's fresh survey, and calls no game code.
    void Step();
    void ReportCollisions();
    void ShowPoses();

private:
    struct Bullet;
    struct Obstacle;
    struct Contact {
        Handle<Collider> First;
        Handle<Collider> Second;
        Vec3 Point;
        Vec3 Normal; ///< Towards the first.
    };
    using Touches = std::set<std::pair<const void*, const void*>>;

    void MatchBodiesAndTies();
    void UpdateObstacles();
    bool Follow(Obstacle& obstacle, std::uint64_t serial);
    void AdmitObstacles();
    bool WakeBodiesNear(Layer layer, const geometry::Extent& bounds);
    void Integrate();
    void NoteContacts();

    const PhysicsScene& _scene;
    // In the order in which they lean on one another.
    std::unique_ptr<Bullet> _bullet;
    std::map<std::uint64_t, std::unique_ptr<Obstacle>> _obstacles;
    std::vector<std::unique_ptr<DynamicBody>> _bodies;
    std::vector<std::unique_ptr<Tie>> _ties;
    Touches _touches;
    std::vector<Contact> _newContacts;
};

} // namespace engine
