/*
 * Creaks while a physics door swings, and switches the door between a free, sprung state and a
 * fixed closed one. Start leaves it open; from then on Update reads the body's spin and plays the
 * clips in turn, with more than SoundDelay between them.
 */
#include "player/world/hinge_door.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "foundation/settings/settings.h"

using namespace engine;

namespace sequora {
namespace {

constexpr AudioRange CreakRange{2, 15};

} // namespace

HingeDoor& HingeDoor::Build(Object& object, AudioClips creaks, Vec3 openAngle, Vec3 closeAngle) {
    auto& door = object.Add<HingeDoor>();
    door._rb = object.Get<RigidBody>();
    door._joint = object.Get<HingeJoint>();
    door._source = object.Add<AudioSource>(AudioSetup{.Range = CreakRange});
    door._doorSounds = std::move(creaks);
    door._openAngle = openAngle;
    door._closeAngle = closeAngle;
    return door;
}

void HingeDoor::Start() {
    _lastDoorSoundNumber = _doorSounds.empty() ? 0 : Random().Range(0, static_cast<int>(_doorSounds.size()));
    SetOpenState();
}

void HingeDoor::SetOpenState() {
    _rb->SetKinematic(false);
    _joint->SetUseSpring(true);
    Owner().SetLocalEuler(_openAngle);
}

// Forces do not move a kinematic body, so the door holds _closeAngle until SetOpenState frees it.
void HingeDoor::SetClosedState() {
    _rb->SetKinematic(true);
    _joint->SetUseSpring(false);
    Owner().SetLocalEuler(_closeAngle);
}

void HingeDoor::Update() {
    const bool isSoundOn = !Settings::Instance() || Settings::Instance()->Sound();
    // An empty list has to stop here, before the indexing and the modulo below.
    if (!isSoundOn || _doorSounds.empty() || _rb->IsSleeping()) return;
    if (std::abs(_rb->AngularVelocity().y) <= ForceLimit || Time::Now() - _lastSoundTime <= SoundDelay) return;
    _source->PlayOneShot(_doorSounds[_lastDoorSoundNumber], CreakVolume);
    _lastSoundTime = Time::Now();
    // With three clips, index 2 is followed by (2 + 1) % 3 = 0.
    _lastDoorSoundNumber = (_lastDoorSoundNumber + 1) % static_cast<int>(_doorSounds.size());
}

} // namespace sequora
