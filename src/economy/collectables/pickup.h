#pragma once

#include "economy/collectables/collectable.h"
#include "economy/collectables/collectable_types.h"
#include "engine/core/math.h"

#include <optional>
#include <string>

namespace engine {
class BoxCollider;
class Outline;
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace sequora {

/// A thing lying in the world that the player takes with the interaction button: a model in a container that
/// glows in its rarity's colour while the player is near, and shrinks into a puff of sparkles when it is taken.
///
/// A pickup is present (`Activate`, shown and hit by the look) and ready (`EnableActiveState`) before it can be
/// taken; `Collect` then runs once, hands the item over in `AddToResources`, and puts the object away.
class Pickup : public Collectable {
public:
    /// What a pickup is built from.
    struct Look {
        std::string Model;
        /// The box by which the player's look finds it, its centre over the object's origin.
        engine::Vec3 LookSize{0.3f, 0.2f, 0.3f};
        engine::Vec3 LookCenter{0, 0.1f, 0};
        /// Where the model lies in the container.
        engine::Vec3 ModelPosition{};
        engine::Vec3 ModelEuler{};
        CollectableRarity Rarity = CollectableRarity::Default;
        std::string CollectSound = "ui/collect";
        /// A text key.
        std::string Name;
        /// For a pickup that is thrown out in a heap: the kilograms of a body that falls and tumbles, and the box of
        /// the solid that it lands on. None for one that lies still.
        std::optional<float> Mass;
        engine::Vec3 BodySize{0.2f, 0.05f, 0.1f};
    };

    bool IsActive() const { return _isActive; }
    bool IsReadyToCollect() const override { return _isReady; }
    std::string GetCollectableName() const override;
    void EnableOutline() override;
    void DisableOutline() override;
    void Collect() override;

    /// Shown, at its resting size, and found by the look.
    virtual void Activate();
    /// Hidden and out of the look's way, without being taken.
    void Deactivate();
    /// Takeable.
    void EnableActiveState();

    // For a pickup with a body, which its owner throws out.

    /// The body's solid on, and the body falling and tumbling.
    virtual void EnablePhysic(bool isLoaded);
    void EnableRigidbody();
    void DisableRigidbody();
    /// Pushes and spins the body at once.
    void AddForce(engine::Vec3 impulse);
    void AddTorque(engine::Vec3 impulse);

    engine::Object& Container() const { return *_container; }

protected:
    /// Builds the container, model, look volume, outline and sparkles under `object`.
    void SetUp(engine::Object& object, const Look& look);
    /// Hands over what the pickup gives.
    virtual void AddToResources() = 0;

    void Awake() override;

private:
    void TryToInitializeDefaultScale();

    engine::Handle<engine::Object> _container;
    engine::Handle<engine::BoxCollider> _collider;
    engine::Handle<engine::RigidBody> _rb;
    engine::Handle<engine::BoxCollider> _solid;
    engine::Handle<engine::Outline> _outline;
    engine::Handle<engine::ParticleSystem> _collectFx;
    engine::Vec3 _defaultContainerScale{};
    std::string _name;
    bool _isActive = true;
    bool _isReady = false;
};

} // namespace sequora
