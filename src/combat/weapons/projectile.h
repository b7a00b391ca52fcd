#pragma once

#include "combat/weapons_list.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace engine {
class Collider;
class RigidBody;
} // namespace engine

namespace sequora {

class IHittable;

/// A pooled shot that flies: straight along its direction with a steady vertical drift, testing the whole path
/// from its launch point every physics step, and hitting by the rules of the weapon that launched it. Each target
/// is damaged once per flight. A flight that meets nothing ends after a fixed time.
class Projectile : public engine::Behaviour {
public:
    /// Just before a projectile kills a target other than a destroyable thing, while it is still alive.
    static inline engine::Event<IHittable&> OnKillHittable;

    /// Launches it from the spawn point, with the settings and upgrade level of the weapon that fired it.
    virtual void Activate(const WeaponSettingsSO& config, const engine::Object& spawnPoint, int level,
                          engine::Vec3 direction);
    /// The body that holds it has been picked up: it lets go of the body and stays in it.
    virtual void StickToBone() {}
    /// The body that holds it has left the world: it goes back to the pool at once.
    void Release();
    bool IsActive() const { return _isActive; }

protected:
    /// For the templates of the concrete projectiles. Times in seconds, speeds in metres per second.
    void SetUp(engine::Collider& collider, engine::RigidBody& body, float speed, float gravityForce, float lifeDuration,
               float maxFlightDuration);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;
    void FixedUpdate() override;

    void OnHit(engine::Collider& collider, engine::Vec3 closestPoint);
    virtual void OnHitObstacle(engine::Collider& collider);
    virtual void OnHitHittable(engine::Collider& collider, IHittable& hittable, engine::Vec3 closestPoint);
    /// Back to the pool after the life time.
    void TryToDeactivate();
    /// Stops the flight.
    virtual void Deactivate();
    /// Stays in the collider's object, and tells the target that it holds it.
    void Connect(engine::Collider& collider, IHittable& hittable);
    /// Whether this flight has hurt the target already; if not, it counts it now.
    bool IsFirstHitOf(IHittable& hittable);

    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::RigidBody> _rigidbody;
    float _gravityForce = 0;
    float _speed = 30;
    float _lifeDuration = 5;
    /// A flight that has met nothing by then ends where it is.
    float _maxFlightDuration = 4;
    const WeaponSettingsSO* _config = nullptr;
    engine::Vec3 _direction{0, 0, 1};
    /// The launch point: the path test covers everything flown since.
    engine::Vec3 _lastPos{0};
    int _level = 0;
    float _launchTime = 0;
    bool _isActive = false;
    std::vector<engine::Handle<engine::Behaviour>> _hitTargets;
};

} // namespace sequora
