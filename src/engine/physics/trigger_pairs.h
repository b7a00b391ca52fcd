#pragma once

#include "engine/physics/physics_scene.h"

#include <map>

namespace engine {

/// Keeps the pairs of a trigger and a collider that overlap, and tells both sides. Only pairs of which a side has
/// changed are tested again, so scenery that stands in a trigger costs next to nothing.
class TriggerPairs {
public:
    explicit TriggerPairs(const PhysicsScene& scene) : _scene(scene) {}

    /// Works from the scene's fresh survey, and calls no game code.
    void Find();
    /// Exits first, then the rest, the oldest colliders first.
    void Report();

private:
    enum class State { Entered, Staying, Left };
    using Serials = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Handle<Collider> First;
        Handle<Collider> Second;
        State Now = State::Entered;
    };

    void DoubtChangedPairs();
    void Test(const ColliderEntry& one, const ColliderEntry& other);
    void Tell(const Serials& serials, const Pair& pair, void (Behaviour::*hook)(Collider&)) const;

    const PhysicsScene& _scene;
    std::map<Serials, Pair> _pairs;
    std::vector<const ColliderEntry*> _stillTriggers;
};

} // namespace engine
