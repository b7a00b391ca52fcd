/*
 * Breaks a target on a hit and, for the kind with cells, throws its pieces about. Destroy switches
 * off the model and collider, then plays the burst and one random crack. Push frees the pieces
 * from their container and launches them; after a delay HidePieces freezes and shrinks them.
 * RestoreCells puts the pieces back but not the model, which Activate brings back.
 */
#include "economy/collectables/destroyable_object.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/settings/settings.h"

using namespace engine;

namespace sequora {

void DestroyableObject::Activate() {
    _isAlive = true;
    _parts.Collider->SetEnabled(true);
    _parts.ModelContainer->SetActive(true);
}

void DestroyableObject::Deactivate() {
    _isAlive = false;
    _parts.Collider->SetEnabled(false);
    _parts.ModelContainer->SetActive(false);
}

void DestroyableObject::Destroy() {
    Deactivate();
    if (_parts.HitFx) _parts.HitFx->Play();
    // Without a settings instance the sound counts as on.
    const bool isSoundOn = !Settings::Instance() || Settings::Instance()->Sound();
    // Every listed take can be the one heard.
    if (isSoundOn && _parts.Source && !_parts.HitClips.empty())
        _parts.Source->PlayOneShot(Random().Pick(_parts.HitClips));
}

void DestroyableObjectWithCells::Awake() { _cells.Container->SetActive(false); }

void DestroyableObjectWithCells::Push(Collider& /*collider*/, Vec3 direction, float /*impulse*/) {
    _cells.Container->SetActive(true);
    constexpr float Shortest = 1e-5f;
    // Normalising a vector of almost no length would divide by almost zero, so such a hit adds no
    // speed along its direction.
    const Vec3 along = glm::length(direction) < Shortest ? Vec3(0) : glm::normalize(direction);
    const Vec3 middle = _cells.Container->Position();
    for (const Handle<RigidBody>& body : _cells.Bodies) {
        Object& piece = body->Owner();
        // Flat outwards from the middle, so that the pieces part rather than fly off as one.
        Vec3 outwards = piece.Position() - middle;
        outwards.y = 0;
        outwards = glm::length(outwards) < Shortest ? Vec3(0) : glm::normalize(outwards);
        // Once detached, a piece no longer follows the container; RestoreCells has to parent it
        // again.
        piece.Detach();
        body->SetKinematic(false);
        body->SetUseGravity(true);
        // With the default force 2, lift 1.5 and spread 0, a hit along +X launches each piece at
        // (2, 1.5, 0).
        body->SetVelocity(along * _cells.Force + outwards * _cells.Spread + Vec3(0, _cells.ExtraYForce, 0));
        const float spin = glm::radians(_cells.Spin);
        // Each axis draws its own rate: a Spin of 180 gives between -pi and pi radians a second.
        body->SetAngularVelocity(
            {Random().Range(-spin, spin), Random().Range(-spin, spin), Random().Range(-spin, spin)});
    }
    StartRoutine(VLQLibrary::DelayedCall([this] { HidePieces(); }, _cells.DelayToHide));
}

void DestroyableObjectWithCells::RestoreCells(const std::vector<Vec3>& positions, const std::vector<Vec3>& eulers) {
    // A pending HidePieces, or the switch-off it schedules, would otherwise shrink or hide what is
    // restored here. Any other routine running on this behaviour stops as well.
    StopAllRoutines();
    // Ends at the shorter of pieces and positions; eulers is not measured, so it must hold at
    // least as many entries as are restored.
    for (std::size_t index = 0; index < _cells.Bodies.size() && index < positions.size(); ++index) {
        RigidBody& body = *_cells.Bodies[index];
        Object& piece = body.Owner();
        tween::Kill(piece);
        piece.SetParent(*_cells.Container, Keep::LocalPose);
        piece.SetLocalPosition(positions[index]);
        piece.SetLocalEuler(eulers[index]);
        piece.SetLocalScale(Vec3(1));
        body.SetVelocity(Vec3(0));
        body.SetKinematic(true);
        body.SetUseGravity(false);
        if (index < _cells.Colliders.size()) _cells.Colliders[index]->SetEnabled(true);
    }
    _cells.Container->SetActive(false);
}

void DestroyableObjectWithCells::HidePieces() {
    for (std::size_t index = 0; index < _cells.Bodies.size(); ++index) {
        RigidBody& body = *_cells.Bodies[index];
        body.SetKinematic(true);
        body.SetUseGravity(false);
        if (index < _cells.Colliders.size()) _cells.Colliders[index]->SetEnabled(false);
        tween::Scale(body.Owner(), 0, _cells.HideDuration);
    }
    // Waits past the end of the shrink: a HideDuration of 0.4 s switches the container off after
    // 0.6 s.
    StartRoutine(VLQLibrary::DelayedCall([this] { _cells.Container->SetActive(false); }, _cells.HideDuration * 1.5f));
}

} // namespace sequora
