/*
 * Lets a worn piece of clothing be pulled off, thrown as a physics body and later removed. Both
 * Interact and AutoTakeOff lead to TakeOff, and _isWeared lets that happen once. After
 * _delayToDestroy, DelayedDestroy sinks the piece and then destroys it.
 */
#include "player/interaction/clothes_interactable.h"

#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/tween.h"
#include "foundation/layers.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float Mass = 0.2f;
/// Degrees a second about each axis, on average.
constexpr float Spin = 360;
constexpr float SinkDepth = 2;
constexpr float SinkSeconds = 10;
// Longer than SinkSeconds, so the sinking ends before the object is destroyed.
constexpr float SecondsUntilGone = 10.5f;

float RandomSign() { return Random().Range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f; }
float Varied(float speed) { return speed * Random().Range(0.8f, 1.2f); }

float VariedEitherWay(float speed) {
    const float sign = RandomSign();
    return sign * Varied(speed);
}

} // namespace

ClothesInteractable& ClothesInteractable::Build(Object& object, NPCClothesTypes type, std::string nameCode, Vec3 size,
                                                Vec3 center) {
    auto& piece = object.Add<ClothesInteractable>();
    piece._clotheType = type;
    piece._nameCode = std::move(nameCode);
    piece._rigidbody = object.Add<RigidBody>(Motion::Kinematic, Mass);
    piece._collider = object.Add<BoxCollider>(size, center);
    piece._collider->SetTrigger(true);
    object.SetLayer(Layers::Interactable);
    return piece;
}

std::string ClothesInteractable::GetCursorText() const { return Localize(_nameCode); }

void ClothesInteractable::Interact() {
    if (_isWeared) TakeOff();
}

void ClothesInteractable::AutoTakeOff() {
    if (!_isWeared) return;
    // Set before TakeOff, so it already holds when OnTakeOffClothes is raised.
    _isAutoTakeOff = true;
    TakeOff();
}

void ClothesInteractable::TakeOff() {
    _isWeared = false;
    Owner().Detach();
    Owner().SetLayer(Layers::Debris);
    _collider->SetTrigger(false);
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetKinematic(false);
    // The sideways directions are random, but the upward one keeps its sign: a _force.y of 2 gives
    // 1.6 to 2.4.
    _rigidbody->SetVelocity(Vec3{VariedEitherWay(_force.x), Varied(_force.y), VariedEitherWay(_force.z)});
    const float spinSign = RandomSign();
    // One random value serves all three axes, between 180 and 540 degrees a second either way.
    _rigidbody->SetAngularVelocity(Vec3(glm::radians(spinSign * Spin * Random().Range(0.5f, 1.5f))));

    OnTakeOffClothes.Raise(*this);
    Invoke("DelayedDestroy", _delayToDestroy, [this] { DelayedDestroy(); });
}

void ClothesInteractable::DelayedDestroy() {
    // With the collider off and the body kinematic, neither contacts nor gravity disturb the tween
    // that lowers the piece.
    _collider->SetEnabled(false);
    _rigidbody->SetUseGravity(false);
    _rigidbody->SetKinematic(true);
    tween::Move(Owner(), Owner().Position() - axis::Up * SinkDepth, SinkSeconds).SetEase(Ease::InQuad);
    Invoke("Destroy", SecondsUntilGone, [this] { Owner().Destroy(); });
}

} // namespace sequora
