/*
 * Chooses what an NPC's body plays and turns its neck towards the camera. Requests from the game
 * become a state number, often drawn at random from a range that depends on health, and reach the
 * animator as a trigger and an integer. Idles that must wait for a stand-up or a vaccine reaction
 * run in _pendingIdle, while a second routine blends the check pose in and out by camera distance.
 * LateUpdate moves the neck unless sitting, a camp pose or death forbids it. Create must come
 * first, since it takes the animator and neck from the body.
 */
#include "npc/motion/npc_animator.h"

#include "engine//animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/motion/npc_animation_settings.h"
#include "npc/npc.h"

#include <algorithm>

namespace sequora {
namespace {

using Status = NPCHealthStatusTypes;
using enum NPCFaceEmotionTypes;

std::vector<NPCFaceEmotionTypes> EmotionsFor(Status status) {
    switch (status) {
    case Status::Healthy: return {Neutral, Sad, Smile, Angry, Shocked, Disgust, Confused, Crazy, Drunk, Flirt};
    case Status::Suspicious: return {Neutral, Sad, Smile, Shocked, Disgust, Confused, Crazy, Drunk};
    case Status::Infected: return {Neutral, Sad, Angry, Crazy, Flirt, Disgust};
    case Status::Zombie: return {Angry, Smile, Flirt};
    }
    return {Neutral};
}

/// The pool of clips by health: the suspicious look well one time in four, the infected one time in two.
engine::Vec2 RangeFor(Status status, engine::Vec2 healthy, engine::Vec2 infected, engine::Vec2 zombie) {
    switch (status) {
    case Status::Healthy: return healthy;
    // Drawn anew at each call, so the same NPC may look well in one idle and infected in its next
    // walk.
    case Status::Suspicious: return engine::Random().Value() < 0.25f ? healthy : infected;
    case Status::Infected: return engine::Random().Value() < 0.5f ? healthy : infected;
    case Status::Zombie: return zombie;
    }
    return healthy;
}

// Brings an angle into the range above -180 up to 180, which makes a difference of angles the
// shorter way round: from 10 to 350 the difference 340 becomes -20. The correction is needed
// because fmod keeps the sign of a negative angle.
float WrapTo180(float angle) {
    angle = std::fmod(angle + 180, 360.0f);
    if (angle <= 0) angle += 360;
    return angle - 180;
}

} // namespace

const NPCAnimationSettingsSO& NPCAnimationSettingsSO::Load() {
    return engine::LoadSettings<NPCAnimationSettingsSO>("npc/animation");
}

void NPCAnimationSettingsSO::Check(const engine::JsonIn& in) const {
    // FaceNumber falls back on the first entry, so there has to be one.
    in.Require(!Emotions.empty(), "Emotions", "must not be empty");
    // HoldCheckPose divides the frame time by both durations.
    in.Require(SetCheckLayerWeightDuration > 0 && ClearCheckLayerWeightDuration > 0, "SetCheckLayerWeightDuration",
               "must be above 0");
    // ClampAndSnap takes x as the lower edge. A fault in any of the four bands is reported under
    // NeckAngleXRange.
    for (const engine::Vec2& band : {NeckAngleXRange, NeckAngleYRange, CampNeckAngleXRange, CampNeckAngleYRange})
        in.Require(band.x <= band.y, "NeckAngleXRange", "bands must not run backwards");
}

// The 1 is added because Range leaves out its upper end: {3, 5} becomes Range(3, 6) and yields 3,
// 4 or 5. Fractions in the settings are cut off.
int NPCAnimationSettingsSO::Draw(engine::Vec2 range) {
    return engine::Random().Range(static_cast<int>(range.x), static_cast<int>(range.y) + 1);
}

int NPCAnimationSettingsSO::FaceNumber(NPCFaceEmotionTypes emotion) const {
    const auto found = std::ranges::find(Emotions, emotion, &NPCFaceEmotionsData::Emotion);
    return found != Emotions.end() ? found->StateNumber : Emotions.front().StateNumber;
}

int NPCAnimationSettingsSO::FaceBribeNumber() const {
    constexpr int ControllersBribeFace = 11;
    const auto found = std::ranges::find(Emotions, NPCFaceEmotionTypes::Bribe, &NPCFaceEmotionsData::Emotion);
    return found != Emotions.end() ? found->StateNumber : ControllersBribeFace;
}

// With the band {60, 300}, 50 stays as it is, 100 goes to 60, and 180, exactly midway, goes to
// 300. The minimum matters only below the band and the maximum only above it.
float ClampAndSnap(float angle, engine::Vec2 band, float minimum, float maximum) {
    if (angle < band.x) return std::max(angle, minimum);
    if (angle > band.y) return std::min(angle, maximum);
    return std::abs(angle - band.x) < std::abs(angle - band.y) ? band.x : band.y;
}

NPCAnimator& NPCAnimator::Build(engine::Object& object, NPC& npc) {
    NPCAnimator& self = object.Add<NPCAnimator>();
    self._settings = &NPCAnimationSettingsSO::Load();
    self._npc = npc;
    return self;
}

void NPCAnimator::Create(NPCMeshHandler& body) {
    CancelPendingIdle();
    _checkZoneLayerRoutine.Stop();
    _animator = body.Animator();
    // A body that has died before comes back with its animator switched off by OnDeath.
    _animator->SetEnabled(true);
    _neck = body.Neck();
    _checkPoseWeight = 0;
    _isNeckAlive = true;
    _updateNeckActive = false;
    _isSitting = false;
    _isReactingToVaccine = false;
    _isInCamp = false;
    _isInCampAndNeckNotActive = false;
    _hasBribe = false;
}

void NPCAnimator::OnDisable() {
    CancelPendingIdle();
    _checkZoneLayerRoutine.Stop();
    // Stays off until the next Create; enabling the object again does not bring the neck back.
    _isNeckAlive = false;
}

void NPCAnimator::SetAnimatorState(int number) {
    _animator->SetTrigger(_settings->Trigger);
    _animator->SetInteger(_settings->State, number);
}

void NPCAnimator::SetFaceAnimatorState(int number) {
    _animator->SetTrigger(_settings->FaceTrigger);
    _animator->SetInteger(_settings->FaceState, number);
}

int NPCAnimator::IdleNumber() const {
    const auto& s = *_settings;
    return NPCAnimationSettingsSO::Draw(
        RangeFor(_npc->Data().Health->Status, s.IdleNumbers, s.InfectedIdleNumbers, s.ZombieIdleNumbers));
}

int NPCAnimator::MoveNumber() const {
    const auto& s = *_settings;
    return NPCAnimationSettingsSO::Draw(
        RangeFor(_npc->Data().Health->Status, s.MoveNumbers, s.InfectedMoveNumbers, s.ZombieMoveNumbers));
}

int NPCAnimator::FaceNumber() const {
    const std::vector<NPCFaceEmotionTypes> emotions = EmotionsFor(_npc->Data().Health->Status);
    return _settings->FaceNumber(engine::Random().Pick(emotions));
}

void NPCAnimator::SetFaceByHealth() { SetFaceAnimatorState(FaceNumber()); }

void NPCAnimator::Idle() {
    SetAnimatorState(IdleNumber());
    // A bribe has its own face, which an idle must not replace; TryToClearBribe puts back one that
    // fits the health.
    if (!_hasBribe) SetFaceByHealth();
}

void NPCAnimator::SetIdle() {
    CancelPendingIdle();
    if (!_isSitting) {
        Idle();
        return;
    }
    // Cleared at once, not when the stand-up ends, so a second SetIdle in the meantime cuts it
    // short and goes straight to the idle.
    _isSitting = false;
    SetAnimatorState(_settings->ExitSitNumber);
    _pendingIdle = StartRoutine(StandUp());
}

engine::Routine NPCAnimator::StandUp() {
    co_await engine::Seconds(_settings->ExitSitDuration);
    Idle();
}

void NPCAnimator::Walk() {
    // An idle still to come from a stand-up or the vaccine would stop the NPC walking in place.
    CancelPendingIdle();
    SetAnimatorState(MoveNumber());
}

void NPCAnimator::CancelPendingIdle() {
    _pendingIdle.Stop();
    // A reaction cut short by a walk or a death lets the neck go again, and leaves the check pose out.
    if (std::exchange(_isReactingToVaccine, false)) _isSitting = false;
}

void NPCAnimator::Talk() {
    // May be called before Create has supplied an animator or after OnDeath has switched it off;
    // then nothing happens.
    if (_animator && _animator->IsEnabled()) _animator->SetTrigger("Talk");
}

void NPCAnimator::Set(ZoneTargetPointAnimationType pose) {
    switch (pose) {
    case ZoneTargetPointAnimationType::Sit: SetSit(); break;
    case ZoneTargetPointAnimationType::Stay: SetIdle(); break;
    case ZoneTargetPointAnimationType::Lie: break;
    }
    // Set after the switch, because SetIdle must still see the old value to know that a stand-up
    // is due, and the cancelling in SetSit may clear it.
    _isSitting = pose == ZoneTargetPointAnimationType::Sit;
    _isInCamp = false;
}

void NPCAnimator::SetSit() {
    CancelPendingIdle();
    _animator->SetFloat(_settings->SitSpeedProperty, engine::Random().Range(_settings->RandomSitSpeed));
    SetAnimatorState(_settings->EnterSitNumber);
}

// The poses count up from x: with x at 20, the pose of value 2 plays state 22. The enum's order
// therefore has to match the controller's states, and each pose from SittingOnBed on also keeps
// the neck still.
void NPCAnimator::SetCampAnimationState(CampLivingHouseAnimationTypes pose) {
    CancelPendingIdle();
    SetAnimatorState(static_cast<int>(_settings->CampIdleNumbers.x) + static_cast<int>(pose));
    _isInCampAndNeckNotActive = pose >= CampLivingHouseAnimationTypes::SittingOnBed;
    _isInCamp = true;
}

void NPCAnimator::OnReachCheckZone(NPCNavigationTarget spot, bool hasBribe) {
    _checkZoneLayerRoutine.Stop();
    _checkPoseWeight = 0;
    // A bribe counts only at CheckZone itself, though the check pose is held at whichever spot is
    // reported here.
    _hasBribe = hasBribe && spot == NPCNavigationTarget::CheckZone;
    if (_hasBribe) {
        _animator->SetBool(_settings->CheckPoseBribeFlag, true);
        SetFaceAnimatorState(_settings->FaceBribeNumber());
    }
    _checkZoneLayerRoutine = StartRoutine(HoldCheckPose());
}

engine::Routine NPCAnimator::HoldCheckPose() {
    while (true) {
        // The vaccine's reaction plays with the arms free; the pose comes back whole when it ends.
        if (_isReactingToVaccine) {
            co_await engine::NextFrame();
            continue;
        }
        // Both sides are squared, so 500 is a distance of about 22. Without a camera the distance
        // is the largest float, and the pose fades out.
        const bool isNear = _settings->DistanceToEnablePose > SqrDistanceToCamera();
        const float step = engine::Time::Delta();
        // With a duration of 2 and a frame of 0.02 seconds the weight grows by 0.01, so the pose
        // is fully in after about 100 frames. The clamp in SetCheckPoseWeight catches the
        // overshoot of the last step.
        if (isNear && _checkPoseWeight < 1)
            SetCheckPoseWeight(_checkPoseWeight + step / _settings->SetCheckLayerWeightDuration);
        else if (!isNear && _checkPoseWeight > 0)
            SetCheckPoseWeight(_checkPoseWeight - step / _settings->ClearCheckLayerWeightDuration);
        co_await engine::NextFrame();
    }
}

void NPCAnimator::SetCheckPoseWeight(float weight) {
    _checkPoseWeight = std::clamp(weight, 0.0f, 1.0f);
    _animator->SetLayerWeight(_settings->CheckLayerNumber, _checkPoseWeight);
}

void NPCAnimator::TryToClearBribe() {
    if (!_hasBribe) return;
    _hasBribe = false;
    _animator->SetBool(_settings->CheckPoseBribeFlag, false);
    SetFaceByHealth();
}

void NPCAnimator::OnExitCheckZone() {
    // Left running, the routine would raise the weight again from the next frame on while the
    // camera is near.
    _checkZoneLayerRoutine.Stop();
    TryToClearBribe();
    SetCheckPoseWeight(0);
}

float NPCAnimator::OnUseVaccine() {
    // Has to come before the flags are set: it clears both when it finds a reaction under way, as
    // with a second dose.
    CancelPendingIdle();
    // Nobody sits here; the flag holds the neck still during the reaction.
    _isSitting = true;
    _isReactingToVaccine = true;
    SetCheckPoseWeight(0);
    SetAnimatorState(_settings->VaccineNumber);
    _pendingIdle = StartRoutine(ReactToVaccine());
    return _settings->VaccineDuration;
}

engine::Routine NPCAnimator::ReactToVaccine() {
    co_await engine::Seconds(_settings->VaccineDuration);
    _isReactingToVaccine = false;
    // Otherwise SetIdle would take the NPC for a sitting one and play the stand-up first.
    _isSitting = false;
    SetIdle();
    SetCheckPoseWeight(1);
}

void NPCAnimator::MoveToAttackPlayer() {
    // For the rest of this life: only Create makes the neck live again.
    _isNeckAlive = false;
    _updateNeckActive = false;
    Walk();
}

void NPCAnimator::OnReadyToAttack() { SetAnimatorState(NPCAnimationSettingsSO::Draw(_settings->AttackNumbers)); }

void NPCAnimator::OnDeath() {
    CancelPendingIdle();
    _checkZoneLayerRoutine.Stop();
    _isSitting = false;
    _isNeckAlive = false;
    _updateNeckActive = false;
    if (_animator) _animator->SetEnabled(false);
}

float NPCAnimator::SqrDistanceToCamera() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::numeric_limits<float>::max();
    const engine::Vec3 offset = camera->Owner().Position() - Owner().Position();
    return glm::dot(offset, offset);
}

void NPCAnimator::LateUpdate() {
    if (!_isNeckAlive || !_neck) return;
    const bool canTurn = SqrDistanceToCamera() < _settings->DistanceToRotateNeck && !_isSitting &&
                         !_isInCampAndNeckNotActive && engine::Camera::Main();
    if (!canTurn) {
        _updateNeckActive = false;
        return;
    }
    // Read from the body only when turning starts, so the neck sets out from its present pose
    // without a jump. Later frames go on from the angle reached last.
    if (!_updateNeckActive) _currentNeckAngle = _neck->LocalEuler();
    _updateNeckActive = true;
    UpdateNeck(engine::Time::Delta());
}

void NPCAnimator::UpdateNeck(float seconds) {
    engine::Object& neck = *_neck;
    // Serves as a measurement: the neck is pointed straight at the camera, the resulting local
    // angles are read, and the eased ones replace them at the end of the method.
    neck.LookAt(engine::Camera::Main()->Owner().Position());
    const engine::Vec3 looking = neck.LocalEuler();
    const auto& s = *_settings;
    const engine::Vec3 add = _isInCamp ? s.AdditiveAngleToCampNeck : s.AdditiveAngleToNeck;
    const engine::Vec2 xBand = _isInCamp ? s.CampNeckAngleXRange : s.NeckAngleXRange;
    const engine::Vec2 yBand = _isInCamp ? s.CampNeckAngleYRange : s.NeckAngleYRange;
    const engine::Vec3 target{ClampAndSnap(looking.x + add.x, xBand, 0, 450),
                              ClampAndSnap(looking.y + add.y, yBand, 0, 360), looking.z + add.z};
    // At a speed of 3 and a frame of 0.02 seconds t is 0.06, so a neck 50 degrees off turns by 3.
    // The clamp keeps a long frame from carrying it past the target.
    const float t = std::clamp(seconds * s.RotateNeckSpeed, 0.0f, 1.0f);
    for (int axis = 0; axis < 3; ++axis)
        _currentNeckAngle[axis] += WrapTo180(target[axis] - _currentNeckAngle[axis]) * t;
    neck.SetLocalEuler(_currentNeckAngle);
}

} // namespace sequora
