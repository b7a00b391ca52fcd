/*
 * Waits for an animation clip to name its opening moment, then hands the prop over to physics. The
 * base class listens to the animator and calls the virtual OpenSignal, which raises the public
 * event; the box and suitcase versions do that first and then release their own parts.
 */
#include "economy/seasons/gift_animation_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view Signal = "OpenSignal";
constexpr float TorqueStrength = 5;

void EnableColliders(Object& object) {
    for (const Handle<Collider>& collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(true);
}

} // namespace

void GiftAnimationHandler::OnEnable() {
    // Clips may raise other names too; those are ignored.
    Listen(_animator->OnClipEvent, [this](std::string_view name) {
        if (name == Signal) OpenSignal();
    });
}

void GiftBoxAnimationHandler::OpenSignal() {
    GiftAnimationHandler::OpenSignal();
    OpenBox();
}

void GiftBoxAnimationHandler::OpenBox() {
    // The clip lets go of the lid here, so that it poses it no more.
    _animator->SetEnabled(false);
    RigidBody& lid = *_parts.Lid;
    // Must come before the push, as forces do not move a kinematic body.
    lid.SetKinematic(false);
    lid.SetUseGravity(true);
    const Vec3 punch = _parts.PunchImpulse;
    // Each axis is drawn on its own: a punch of (50, 0, 50) gives x and z between -50 and 50 and
    // no lift.
    lid.AddForce(
        {Random().Range(-punch.x, punch.x), Random().Range(-punch.y, punch.y), Random().Range(-punch.z, punch.z)});
    // A torque held for one fixed step, as the push is.
    const Vec3 torque(Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f));
    lid.AddTorqueImpulse(torque * TorqueStrength * Time::FixedDelta);
    _parts.LidCollider->SetEnabled(true);
    // The box is optional; without one only the lid turns solid.
    if (_parts.Box) EnableColliders(*_parts.Box);
}

void GiftSuitcaseAnimationHandler::OpenSignal() {
    GiftAnimationHandler::OpenSignal();
    OpenSuitcase();
}

void GiftSuitcaseAnimationHandler::OpenSuitcase() {
    EnableColliders(*_lidObject);
    EnableColliders(*_boxObject);
}

} // namespace sequora
