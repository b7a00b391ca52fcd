#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine {

class Joint;
class Simulation;
class TriggerPairs;

/// A running collider as the last fixed step saw it, packed for the loops that look at all of them.
struct ColliderEntry {
    engine::Collider* Collider = nullptr;
    /// New at each enabling, and rising: it tells one stay in the scene from the next.
    std::uint64_t Serial = 0;
    geometry::Extent Bounds;
    engine::Layer Layer;
    LayerMask Meets;
    RigidBody* Body = nullptr;
    bool IsTrigger = false;
    bool HasChanged = false;
};

/// Knows what is running, and runs the fixed step. Game code goes through physics.h instead.
///
/// Colliders are a flat list: with a thousand or so, looking at each is cheaper than keeping a tree up to date under
/// hundreds of animated bones, and no query can see a stale pose. Bullet only gets the dynamic bodies and what lies
/// near them.
class PhysicsScene final : public Module {
public:
    PhysicsScene();
    ~PhysicsScene() override;
    static PhysicsScene& Current() { return World::Get<PhysicsScene>(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }
    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(_joints, &joint); }

    const std::vector<ColliderEntry>& Entries() const { return _entries; }
    /// Null unless the collider is still in that stay.
    const ColliderEntry* Find(const Handle<Collider>& collider, std::uint64_t serial) const;
    const std::vector<RigidBody*>& Bodies() const { return _bodies; }
    const std::vector<Joint*>& Joints() const { return _joints; }

    /// Calls `visit(Collider&)` for those whose present bounds overlap the region. It must not switch any.
    template <class Visit>
    void ForEachNear(const geometry::Extent& region, LayerMask layers, Triggers triggers, Visit visit) const {
        for (const ColliderEntry& entry : _entries) {
            Collider& collider = *entry.Collider;
            if (collider.IsTrigger() && triggers == Triggers::Ignore) continue;
            if (layers.Has(collider.Owner().GetLayer()) && collider.Bounds().Overlaps(region)) visit(collider);
        }
    }

    void SetLayersCollide(Layer layer, LayerMask others, bool doCollide);
    LayerMask LayersCollidingWith(Layer layer) const { return _meetings[layer.Index]; }

    /// Calls `call(Behaviour&)` on the running behaviours of the collider's object and of its body's.
    static void Notify(Collider& collider, const std::function<void(Behaviour&)>& call);

private:
    void Run(Phase phase) override;
    void Step();
    void Survey();

    std::vector<ColliderEntry> _entries;
    std::vector<RigidBody*> _bodies;
    std::vector<Joint*> _joints;
    std::uint64_t _lastSerial = 0;
    std::array<LayerMask, 32> _meetings;
    std::unique_ptr<TriggerPairs> _triggerPairs;
    std::unique_ptr<Simulation> _simulation;
};

} // namespace engine
