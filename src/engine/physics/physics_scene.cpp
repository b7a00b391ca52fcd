/*
 * Keeps the flat list of running colliders and leads the fixed step over it. Survey copies the
 * state of changed colliders into their entries, the trigger search and the simulation run next,
 * and reports to game code come last. Layer rules are a table of masks, one per layer, which
 * Survey compares with what each entry saw before.
 */
#include "engine/physics/physics_scene.h"

#include "engine/core/fault.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/trigger_pairs.h"

namespace engine {
namespace {

void NotifyObject(const Object& object, const std::function<void(Behaviour&)>& call) {
    // The count is read anew on each turn, because a call may add or remove behaviours.
    for (int index = 0; index < object.BehaviourCount(); ++index)
        if (Behaviour& behaviour = object.BehaviourAt(index); behaviour.IsRunning()) Guarded([&] { call(behaviour); });
}

} // namespace

PhysicsScene::PhysicsScene()
    : _triggerPairs(std::make_unique<TriggerPairs>(*this)), _simulation(std::make_unique<Simulation>(*this)) {
    _meetings.fill(LayerMask::All());
}

// Defined here, where the types behind the unique pointers are complete.
PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::Add(Collider& collider) {
    collider._sceneIndex = _entries.size();
    // Makes the next survey fill in the entry, which so far holds only defaults.
    collider._hasMoved = true;
    _entries.push_back({&collider, ++_lastSerial});
}

void PhysicsScene::Remove(Collider& collider) {
    // The last entry fills the gap and learns its new index, so removal takes constant time but
    // changes the order.
    _entries[collider._sceneIndex] = _entries.back();
    _entries.back().Collider->_sceneIndex = collider._sceneIndex;
    _entries.pop_back();
}

const ColliderEntry* PhysicsScene::Find(const Handle<Collider>& collider, std::uint64_t serial) const {
    if (!collider || !collider->IsRunning()) return nullptr;
    const ColliderEntry& entry = _entries[collider->_sceneIndex];
    // A collider switched off and on again has a new serial, so an old one finds nothing.
    return entry.Serial == serial ? &entry : nullptr;
}

void PhysicsScene::SetLayersCollide(Layer layer, LayerMask others, bool doCollide) {
    const auto change = [doCollide](LayerMask& mask, LayerMask part) { mask = doCollide ? mask | part : mask & ~part; };
    // Both directions are written to keep the table symmetric: for layers 3 and 5, mask 3 changes
    // bit 5 and mask 5 changes bit 3.
    change(_meetings[layer.Index], others);
    for (int other = 0; other < std::ssize(_meetings); ++other)
        if (others.Has(Layer(other))) change(_meetings[other], LayerMask::Of(layer));
}

void PhysicsScene::Notify(Collider& collider, const std::function<void(Behaviour&)>& call) {
    const RigidBody* body = collider.Body();
    NotifyObject(collider.Owner(), call);
    if (body && &body->Owner() != &collider.Owner()) NotifyObject(body->Owner(), call);
}

void PhysicsScene::Run(Phase phase) {
    if (phase == Phase::Physics) Step();
    // The first phase after the fixed steps, and still ahead of animation and the camera.
    if (phase == Phase::Navigation) _simulation->ShowPoses();
}

void PhysicsScene::Step() {
    // Game code is called last, because it may switch colliders and so spoil the survey.
    Survey();
    _triggerPairs->Find();
    _simulation->Step();
    _triggerPairs->Report();
    _simulation->ReportCollisions();
}

void PhysicsScene::Survey() {
    for (ColliderEntry& entry : _entries) {
        const Collider& collider = entry.Collider->Placed();
        const Layer layer = collider.Owner().GetLayer();
        // Worked out afresh in every step, so the mark lasts for one step only.
        entry.HasChanged = collider._hasMoved || layer != entry.Layer || _meetings[layer.Index] != entry.Meets;
        if (!entry.HasChanged) continue;
        entry.Bounds = collider._bounds;
        entry.Layer = layer;
        entry.Meets = _meetings[layer.Index];
        entry.Body = collider.Body();
        entry.IsTrigger = collider.IsTrigger();
        collider._hasMoved = false;
    }
}

} // namespace engine
