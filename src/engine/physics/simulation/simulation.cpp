/*
 * Advances the dynamic bodies by one fixed step at a time and turns fresh touches into collision
 * calls. A step matches bodies and ties to the scene, lets them read what the game has set, then
 * follows or drops the known obstacles before it admits new ones, so that a dropped obstacle can
 * return in the same step with a new shape. Only then is Bullet stepped, in substeps that each
 * compare their touches with the previous set. New contacts wait in a queue for ReportCollisions.
 * ShowPoses checks again for stale bodies, since game code can have run after the step.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/core/time.h"
#include "engine/physics/simulation/tie.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>

namespace engine {
namespace {

/// Joints hold far better with two short steps than with twice the iterations.
constexpr int Substeps = 2;
constexpr int SolverIterations = 12;
/// A deeper overlap is undone without giving the bodies any speed.
constexpr float GentleOverlap = 0.005f;
// An obstacle that covers more than this speed allows in one step is taken to have teleported.
constexpr float FastestObstacle = 15;
constexpr float ContactGap = 0.005f;

// A collider on a kinematic body counts as an obstacle too, because Of gives null for such a body.
bool IsObstacle(const ColliderEntry& entry) { return !entry.IsTrigger && !DynamicBody::Of(entry.Body); }

} // namespace

// The world keeps pointers to the other four members, so it has to be declared last: it is then
// built after them and destroyed before them.
struct Simulation::Bullet {
    Bullet() {
        // Each body adds its own gravity in ApplyGravityAndDrag, so the world must not add any.
        World.setGravity({0, 0, 0});
        // Bullet then refreshes the bounding boxes of active objects only; whatever else is moved
        // by hand needs its box refreshed, as Solid::Place does.
        World.setForceUpdateAllAabbs(false);
        World.getSolverInfo().m_numIterations = SolverIterations;
        // Negative because Bullet counts an overlap as a negative distance.
        World.getSolverInfo().m_splitImpulsePenetrationThreshold = -GentleOverlap;
    }

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

/// A solid collider that is not part of a dynamic body.
struct Simulation::Obstacle {
    Obstacle(btDynamicsWorld& world, const ColliderEntry& entry)
        : Source(entry.Collider), Seen(entry), Shape(SolidShape::Of(*Source)),
          StandIn(world, *Source, Shape, entry.Meets) {}

    // Shape is built from Source, and StandIn from both, so the order of these members matters.
    Handle<Collider> Source;
    // The entry as last accepted. Changes are judged against it, and its bounds tell which bodies
    // to wake when the collider leaves its place.
    ColliderEntry Seen;
    SolidShape Shape;
    Mover StandIn;
};

Simulation::Simulation(const PhysicsScene& scene) : _scene(scene), _bullet(std::make_unique<Bullet>()) {}

Simulation::~Simulation() = default;

void Simulation::Step() {
    MatchBodiesAndTies();
    if (_bodies.empty()) {
        _obstacles.clear();
        _touches.clear();
        return;
    }
    for (const auto& body : _bodies) body->BeginStep();
    for (const auto& tie : _ties) tie->BeginStep();
    UpdateObstacles();
    AdmitObstacles();
    // While all sleep, the touches also stay as they are, so a resting pile does not report its
    // contacts anew when it wakes.
    if (std::ranges::any_of(_bodies, &DynamicBody::IsAwake)) Integrate();
}

void Simulation::ReportCollisions() {
    // The queue is emptied before any behaviour runs, so each contact is reported once and the
    // loop walks a list that nothing else can reach.
    for (const Contact& contact : std::exchange(_newContacts, {})) {
        PhysicsScene::Notify(*contact.First, [&](Behaviour& behaviour) {
            behaviour.OnCollisionEnter({*contact.Second, contact.Point, contact.Normal});
        });
        // The stored normal points towards the first collider; it is reversed here so that each
        // side gets one that points towards itself.
        PhysicsScene::Notify(*contact.Second, [&](Behaviour& behaviour) {
            behaviour.OnCollisionEnter({*contact.First, contact.Point, -contact.Normal});
        });
    }
}

void Simulation::ShowPoses() {
    std::vector<std::pair<int, DynamicBody*>> byDepth;
    for (const auto& body : _bodies) {
        if (body->IsStale()) continue;
        body->FollowTeleport();
        byDepth.emplace_back(body->Depth(), body.get());
    }
    // Equal depths fall back to comparing addresses, which is harmless, as neither of two such
    // objects can be the other's parent.
    std::ranges::sort(byDepth);
    for (const auto& [depth, body] : byDepth) body->Show();
}

void Simulation::MatchBodiesAndTies() {
    const auto isStale = [](const auto& part) { return part->IsStale(); };
    // Ties go before bodies, because their constraints refer to the bodies' Bullet counterparts.
    std::erase_if(_ties, isStale);
    // The extents are copied before the stale bodies are destroyed, and waking comes afterwards,
    // so only survivors are woken. What leaned on a vanished body would otherwise go on sleeping
    // in mid-air.
    std::vector<geometry::Extent> vacated;
    for (const auto& body : _bodies)
        if (body->IsStale()) vacated.push_back(body->Reach());
    std::erase_if(_bodies, isStale);
    for (const geometry::Extent& place : vacated)
        for (const auto& body : _bodies)
            if (body->Reach().Overlaps(place)) body->WakeUp();

    for (RigidBody* body : _scene.Bodies())
        if (!body->IsKinematic() && !DynamicBody::Of(body))
            _bodies.push_back(std::make_unique<DynamicBody>(_bullet->World, *body));
    // A tie needs at least one dynamic end, so without bodies there is none to make.
    if (_bodies.empty()) return;

    // Again, for an end that has just become dynamic.
    std::erase_if(_ties, isStale);
    for (Joint* joint : _scene.Joints())
        if (Tie::IsNeeded(*joint) && std::ranges::none_of(_ties, [&](const auto& tie) { return tie->IsFor(*joint); }))
            _ties.push_back(std::make_unique<Tie>(_bullet->World, *joint));
}

void Simulation::UpdateObstacles() {
    std::erase_if(_obstacles, [this](const auto& keyed) { return !Follow(*keyed.second, keyed.first); });
}

/// False if the obstacle is to go.
bool Simulation::Follow(Obstacle& obstacle, std::uint64_t serial) {
    const ColliderEntry* entry = _scene.Find(obstacle.Source, serial);
    const bool isStillThere = entry && IsObstacle(*entry);
    if (!isStillThere || entry->HasChanged) {
        // What rested on the obstacle at its old place must wake. If no body was near there, the
        // obstacle is dropped, and AdmitObstacles takes it in again if it is wanted at its new
        // place.
        const bool wasNearBody = WakeBodiesNear(obstacle.Seen.Layer, obstacle.Seen.Bounds);
        if (!isStillThere || !wasNearBody) return false;
        if (entry->Layer != obstacle.Seen.Layer || entry->Meets != obstacle.Seen.Meets) return false;
        if (!obstacle.Shape.Follow(*obstacle.Source)) return false;
        obstacle.Seen = *entry;
    }
    // Needed even for an unchanged entry: an obstacle that moved in the last step loses its
    // velocity only through another Aim.
    obstacle.StandIn.Aim(obstacle.Shape.Pose, FastestObstacle);
    return true;
}

void Simulation::AdmitObstacles() {
    // There must be at least one body, which Step ensures. The joined extent is a cheap first test
    // that spares most distant colliders the check against each body.
    geometry::Extent anyReach = _bodies[0]->Reach();
    for (const auto& body : _bodies) anyReach = anyReach.Joined(body->Reach());
    for (const ColliderEntry& entry : _scene.Entries()) {
        if (!entry.Bounds.Overlaps(anyReach) || !IsObstacle(entry) || _obstacles.contains(entry.Serial)) continue;
        if (std::ranges::none_of(_bodies, [&](const auto& body) { return body->MayMeet(entry.Layer, entry.Bounds); }))
            continue;
        _obstacles.emplace(entry.Serial, std::make_unique<Obstacle>(_bullet->World, entry));
    }
}

/// False if there is none.
bool Simulation::WakeBodiesNear(Layer layer, const geometry::Extent& bounds) {
    bool isAnyNear = false;
    for (const auto& body : _bodies) {
        if (!body->MayMeet(layer, bounds)) continue;
        body->WakeUp();
        isAnyNear = true;
    }
    return isAnyNear;
}

void Simulation::Integrate() {
    constexpr float Seconds = Time::FixedDelta / Substeps;
    for (int substep = 0; substep < Substeps; ++substep) {
        // The share at which the substep begins: 0 for the first, 0.5 for the second.
        const float share = static_cast<float>(substep) / Substeps;
        for (const auto& [serial, obstacle] : _obstacles) obstacle->StandIn.Glide(share);
        for (const auto& body : _bodies) body->ApplyGravityAndDrag(Seconds);
        for (const auto& tie : _ties) tie->BeginSubstep(share, Seconds);
        // With 0 as the most substeps, Bullet takes the whole span as a single step and neither
        // saves up time nor interpolates.
        _bullet->World.stepSimulation(Seconds, 0);
        // Looked at after each substep, so that a touch which ends within the step is still
        // noticed.
        NoteContacts();
    }
    for (const auto& body : _bodies) body->EndStep();
}

void Simulation::NoteContacts() {
    Touches touches;
    for (int index = 0; index < _bullet->Dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_bullet->Dispatcher.getManifoldByIndexInternal(index);
        const Solid& first = Solid::Of(*manifold.getBody0());
        const Solid& second = Solid::Of(*manifold.getBody1());
        // Ordered by address, so a pair has one key whichever way round Bullet lists it. The type
        // is spelt out because std::minmax returns references to temporaries, which have to be
        // copied here.
        const Touches::value_type key = std::minmax<const void*>(&first, &second);
        const bool wasTouching = _touches.contains(key);
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& contact = manifold.getContactPoint(pointIndex);
            // Bullet also keeps points that are slightly apart. At a distance of 0.008 a point
            // prolongs a touch but does not start one; at 0.004 it does both. This stops a
            // jittering contact from being reported again and again.
            if (!wasTouching && contact.getDistance() > ContactGap) continue;
            // A pair may have several manifolds; the insertion succeeds for the first alone, so it
            // is reported once.
            if (touches.insert(key).second && !wasTouching) {
                const Vec3 point = FromBullet(contact.getPositionWorldOnB());
                _newContacts.push_back(
                    {first.ColliderAt(point), second.ColliderAt(point), point, FromBullet(contact.m_normalWorldOnB)});
            }
            break;
        }
    }
    // Replaced, not merged, so that a pair that has parted can be reported when it meets again.
    _touches = std::move(touches);
}

} // namespace engine
