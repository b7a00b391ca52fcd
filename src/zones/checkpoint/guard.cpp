/*
 * Runs the guard's answer to a call for help as one routine spread over frames. OnNeedAssistance
 * stores the attacker and the point to aim at, then AimAssistanceRoutine sweeps the laser onto
 * that point, tracks it, and ends in Shoot. Between frames the target may die, stop attacking or
 * be reused, so IsTargetThere is asked after each wait, before the target is touched again.
 */
#include "zones/checkpoint/guard.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "foundation/settings/settings.h"
#include "npc/npc.h"
#include "player/health/player_health_handler.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

constexpr std::string_view AssistTrigger = "Assist";
constexpr std::string_view ShootTrigger = "Shoot";
constexpr float BloodSeconds = 3;

/// The collider nearest below the neck: the head's, in the people's rig.
Collider* ColliderAt(Object& neck) {
    // A collider on the aimed object wins; otherwise the child named head is tried, and null means
    // that no push is given.
    if (Collider* own = neck.Get<Collider>()) return own;
    Object* head = neck.Find("head");
    return head ? head->Get<Collider>() : nullptr;
}

} // namespace

const GuardSettings& GuardSettings::Load() { return LoadSettings<GuardSettings>("zones/guard"); }

void GuardSettings::Check(const JsonIn& in) const {
    // AimOffset divides by AimTime, so zero is refused. A ShotTime of zero is fine: the tracking
    // loop is skipped and the shot follows the sweep at once.
    in.Require(AimTime > 0 && ShotTime >= 0, "AimTime", "must be above 0, and ShotTime not negative");
    in.Require(OffsetXRange.x <= OffsetXRange.y && OffsetYRange.x <= OffsetYRange.y, "OffsetXRange",
               "and OffsetYRange must not run backwards");
    in.Require(RayLength > 0, "RayLength", "must be above 0");
}

void Guard::OnEnable() { Listen(PlayerHealthHandler::OnNeedAssistance, &Guard::OnNeedAssistance); }

bool Guard::IsLineShown() const { return _lineRenderer->Owner().IsActiveSelf(); }

Vec3 Guard::LineEnd() const { return _lineRenderer->GetPosition(1); }

Vec2 Guard::AimOffset(Vec2 start, float seconds, float aimTime) {
    // The offset shrinks evenly to nothing: a start of (8, -6) is (6, -4.5) after 0.5 s of 2. The
    // clamp matters on the last frame, where the time may pass aimTime and the offset would
    // otherwise swing to the other side.
    return start * (1 - std::clamp(seconds / aimTime, 0.0f, 1.0f));
}

float Guard::RandomOffset(Vec2 range) {
    const float offset = Random().Range(range);
    // The range holds sizes only, so the side is drawn separately: 4 to 10 gives an offset in
    // 4..10 or -10..-4.
    return Random().Range(0, 10) < 5 ? -offset : offset;
}

void Guard::OnNeedAssistance(NPC& attacker) {
    _lineRenderer->Owner().SetActive(true);
    _targetNPC = attacker;
    _targetTransform = attacker.Owner().Find("neck03");
    // A body without that bone is aimed at by its own origin.
    if (!_targetTransform) _targetTransform = attacker.Owner();
    _animator->SetTrigger(AssistTrigger);
    StartRoutine(AimAssistanceRoutine());
}

bool Guard::IsTargetThere() {
    // The attacker may have been killed, or taken away by the pit or the night, and its body given to someone new
    // in the meantime: only the life it was aimed at, still alive and still attacking, is shot.
    if (_targetNPC.IsSameLife() && !_targetNPC->IsDead() && _targetNPC->IsAttacked() && _targetTransform &&
        _targetTransform->IsActive())
        return true;
    _lineRenderer->Owner().SetActive(false);
    return false;
}

Routine Guard::AimAssistanceRoutine() {
    if (!IsTargetThere()) co_return;
    _rotateTransform->LookAt(_targetTransform->Position());
    // LookAt may also tilt the body up or down; only the turn about the vertical is kept, so he
    // stays upright.
    _rotateTransform->SetLocalEuler({0, _rotateTransform->LocalEuler().y, 0});
    const Vec2 start{RandomOffset(_settings->OffsetXRange), RandomOffset(_settings->OffsetYRange)};
    for (float time = 0; time < _settings->AimTime;) {
        time += Time::Delta();
        const Vec2 offset = AimOffset(start, time, _settings->AimTime);
        Object& ray = *_lineRendererRay;
        // The offset is multiplied on the right, so it turns about the aim's own axes and not the
        // world's. The target's position is read anew each frame, so the sweep follows a moving
        // target.
        ray.SetRotation(LookRotation(_targetTransform->Position() - ray.Position()) *
                        FromEuler({offset.x, offset.y, 0}));
        _lineRenderer->SetPosition(0, ray.Position());
        CastRay();
        co_await NextFrame();
        if (!IsTargetThere()) co_return;
    }
    _animator->SetTrigger(ShootTrigger);
    for (float time = 0; time < _settings->ShotTime;) {
        time += Time::Delta();
        Object& ray = *_lineRendererRay;
        ray.SetRotation(LookRotation(_targetTransform->Position() - ray.Position()));
        CastRay();
        co_await NextFrame();
        if (!IsTargetThere()) co_return;
    }
    Shoot();
}

// When nothing is hit within RayLength, the line's end stays where the last hit put it.
void Guard::CastRay() {
    const Object& ray = *_lineRendererRay;
    // Trigger volumes are passed through: the line ends on the first solid thing.
    if (const auto hit =
            physics::Raycast(ray.Position(), Normalized(ray.Forward()), _settings->RayLength, LayerMasks::Shots))
        _lineRenderer->SetPosition(1, hit->Point);
}

void Guard::Shoot() {
    if (Settings::IsSoundOn()) _audioSource->PlayOneShot(_shotAudioClip);
    const Vec3 neck = _targetTransform->Position();
    const Vec3 aim = Normalized(_lineRendererRay->Forward());
    ParticleSystem& blood = Pool::Spawn(_hitBloodFx, {.Position = neck, .Rotation = LookRotation(-aim)});
    blood.Play();
    Pool::Release(blood.Owner(), BloodSeconds);

    NPC& target = *_targetNPC;
    target.Kill(true);
    const Vec3 line = neck - _lineRendererRay->Position();
    // Too short a line has no usable direction and cannot be normalised, so the push becomes zero
    // instead.
    const Vec3 direction = Length(line) > 0.00001f ? Normalized(line) : Vec3(0);
    if (Collider* collider = ColliderAt(*_targetTransform))
        target.AddForceToRagdoll(*collider, direction, _settings->ShotImpulse);
    OnGuardKillNPC.Raise();
    _lineRenderer->Owner().SetActive(false);
}

} // namespace sequora
