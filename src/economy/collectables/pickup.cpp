/*
 * Builds a pickup's parts and carries it from lying in the world to being taken. SetUp must run
 * before Awake, which uses the container and collider without checking them. Awake leaves the
 * pickup visible but not ready; Activate makes it present and EnableActiveState makes it takeable.
 * Collect then closes it to further presses, hands over the item, plays the shrink and sparkles
 * and switches the object off. The body calls do nothing for a pickup built without a mass.
 */
#include "economy/collectables/pickup.h"

#include "economy/collectables/collectable_settings.h"
#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "foundation/layers.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {

CursorIconTypes Collectable::AdIcon() {
    return SaveSystem::Data().SkipAds.HasSkipAds() ? CursorIconTypes::SkipAd : CursorIconTypes::Ad;
}
namespace {

/// Gold sparkles that burst where a pickup was taken, gone before the pickup's object is put away.
const ParticleLook CollectSparkles{
    .Duration = 0.3f,
    .PlaysOnEnable = false,
    .RatePerSecond = 0,
    .Burst = 28,
    .MaxParticles = 40,
    .Lifetime = {0.25f, 0.35f},
    .Speed = {0.6f, 1.4f},
    .Size = {0.012f, 0.03f},
    .EndSize = 0.2f,
    .StartColor = Color::Hex(0xFFE08A),
    .EndColor = Color::Hex(0xF2B822, 0),
    .Gravity = -0.15f,
    .Drag = 2,
    .Radius = 0.08f,
    .IsAdditive = true,
};

/// The shrink's end, and the time after it at which the object is put away.
constexpr float ShrunkScale = 0.1f;
// Multiplies the shrink time, counted from the moment of collecting. A shrink of 0.3 s puts the
// object away after 0.375 s, just past the longest sparkle life of 0.35 s; a much shorter shrink
// would cut the sparkles off.
constexpr float PutAwayFactor = 1.25f;

} // namespace

void Pickup::SetUp(Object& object, const Look& look) {
    Object& container = object.AddChild("Container");
    Object& model = container.AddChild("Model", look.ModelPosition, look.ModelEuler);
    AddModelLook(model, look.Model);
    // A tool lying about does not shine its beam.
    if (Object* beam = model.Find("Beam")) beam->SetActive(false);
    _container = container;
    _collider = AddLookVolume(object, Layers::Collectable, look.LookSize, look.LookCenter);
    _outline = model.Add<Outline>(CollectableSettingsSO::Load().GetColor(look.Rarity));
    // The sparkles hang on the object rather than the container, so they neither shrink with the
    // model nor vanish when the container is hidden.
    _collectFx = object.AddChild("CollectFx", look.LookCenter).Add<ParticleSystem>(CollectSparkles);
    _collectSound = AudioClip(look.CollectSound);
    _name = look.Name;
    if (look.Mass) {
        // It lands on its solid, among the debris that the player walks through.
        object.SetLayer(Layers::Debris);
        // Set after the object's own layer, so that the look volume ends on Collectable and the
        // player's look still finds it.
        _collider->Owner().SetLayer(Layers::Collectable);
        // Raised by half its height, so the solid's underside sits at the object's origin: a
        // height of 0.05 is centred at 0.025.
        _solid = object.Add<BoxCollider>(look.BodySize, Vec3(0, look.BodySize.y / 2, 0));
        // Starts kinematic, so the body holds still until EnableRigidbody hands it to gravity.
        _rb = object.Add<RigidBody>(Motion::Kinematic, *look.Mass);
        _rb->SetDrag(0.3f);
        _rb->SetAngularDrag(1.5f);
    }
}

void Pickup::Awake() {
    // Seen, but not takeable until its owner or its own start says so.
    _isReady = false;
    _collider->SetEnabled(false);
    _container->SetActive(true);
    TryToInitializeDefaultScale();
}

std::string Pickup::GetCollectableName() const { return Localize(_name); }

void Pickup::EnableOutline() {
    if (_isActive && _isReady) _outline->Activate();
}

void Pickup::DisableOutline() { _outline->Deactivate(); }

void Pickup::TryToInitializeDefaultScale() {
    constexpr float Nothing = 1e-10f;
    // Compares squared length, so 1e-10 means a length of 1e-5. Once a resting scale is stored,
    // later calls return here, and a half-shrunk container can never replace it.
    if (glm::dot(_defaultContainerScale, _defaultContainerScale) >= Nothing) return;
    const Vec3 scale = _container->LocalScale();
    // A container found at zero scale gets 1 instead, or Activate would show a model of no size.
    _defaultContainerScale = glm::dot(scale, scale) < Nothing ? Vec3(1) : scale;
}

void Pickup::Activate() {
    _isActive = true;
    _container->SetActive(true);
    _collider->SetEnabled(true);
    TryToInitializeDefaultScale();
    // A shrink still running would go on changing the scale that the next line restores.
    tween::Kill(*_container);
    _container->SetLocalScale(_defaultContainerScale);
}

void Pickup::Deactivate() {
    _isActive = false;
    _container->SetActive(false);
    _collider->SetEnabled(false);
    DisableOutline();
}

void Pickup::EnableActiveState() {
    _collider->SetEnabled(true);
    EnableOutline();
    _isReady = true;
}

// The flag is ignored here and is there for overriding classes.
void Pickup::EnablePhysic(bool /*isLoaded*/) {
    if (_solid) _solid->SetEnabled(true);
    EnableRigidbody();
}

void Pickup::EnableRigidbody() {
    if (!_rb) return;
    _rb->SetKinematic(false);
    _rb->SetUseGravity(true);
}

void Pickup::DisableRigidbody() {
    if (!_rb) return;
    _rb->SetKinematic(true);
    _rb->SetUseGravity(false);
}

void Pickup::AddForce(Vec3 impulse) {
    if (_rb) _rb->AddImpulse(impulse);
}

void Pickup::AddTorque(Vec3 impulse) {
    if (_rb) _rb->AddTorqueImpulse(impulse);
}

void Pickup::Collect() {
    // Taken once, however many presses reach it.
    if (!_isActive) return;
    // Cleared before anything else runs, so that a second call, even from a listener during this
    // one, returns at the check above. It also keeps EnableOutline from lighting the pickup again
    // during the shrink.
    _isActive = false;
    _collider->SetEnabled(false);
    const float shrink = CollectableSettingsSO::Load().UnscaleDuration;
    StartRoutine(VLQLibrary::DelayedCall([this] { Owner().SetActive(false); }, shrink * PutAwayFactor));
    // Runs before OnCollect is raised, so listeners find the item already handed over.
    AddToResources();
    DisableOutline();
    // Ends at a tenth of the size rather than zero, and the container is then hidden; the object
    // itself follows a little later through the delayed call above.
    tween::Scale(*_container, ShrunkScale, shrink).OnComplete(*this, [this] { _container->SetActive(false); });
    _collectFx->Play();
    OnCollect.Raise(*this);
}

} // namespace sequora
