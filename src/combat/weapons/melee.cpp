/*
 * Swings a blade by code and finds what it cuts. A press starts a routine that moves the blade
 * from its rest pose to a slightly random target, rests there and moves it back. After each move
 * Sweep casts rays along and behind the blade, and each newly entered collider goes through
 * OnBladeContact to Hit. The routine, the last blade points and the touched colliders are shared
 * state that is cleared together, so that one swing does not leak into the next.
 */
#include "combat/weapons/melee.h"

#include "combat/hittable.h"
#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"

#include <cmath>

using namespace engine;

namespace sequora {
namespace {

/// Points along the blade that the sweep follows.
constexpr int SweepPoints = 5;

// A duration of zero or less counts as finished, and the clamp keeps a curve that overshoots from
// carrying the blade past its end pose.
float Progress(const Curve& curve, float timer, float duration) {
    return std::clamp(curve.Evaluate(duration > 0 ? timer / duration : 1), 0.0f, 1.0f);
}

void PlaySound(const AudioClip& clip) {
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(clip, 1);
}

} // namespace

// Gives a turn above -180 and up to 180 degrees. From 350 to 10 the remainder is -340, which
// becomes 20; from 10 to 350 it is 340, which becomes -20.
float ShortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn < 0) turn += 360;
    return turn > 180 ? turn - 360 : turn;
}

// Must mirror the timing in SwingRoutine: the moves run a times as fast, while the rest is
// multiplied by a. With k 1.1, moves of 0.2 and 0.3, a delay of 0.1 and a at 0.5, it gives 1.1 *
// (1.0 + 0.05) = 1.155 seconds.
float MeleeSwingSettings::LongestSwing(float a) const {
    const float k = std::max(RandomDurationOffset.x, RandomDurationOffset.y);
    return k * ((SwingToTargetDuration + SwingToStartDuration) / a + DelayToMoveToStart * a);
}

const MeleeSwingList& MeleeSwingList::Load() { return LoadSettings<MeleeSwingList>("combat/melee"); }

const MeleeSwingSettings& MeleeSwingList::Get(WeaponTypes type) const {
    for (const MeleeSwingSettings& swing : Swings)
        if (swing.Type == type) return swing;
    // A type without a swing borrows the first one; an empty list throws.
    return Swings.at(0);
}

void MeleeSwingList::Check(const JsonIn& in) const {
    const WeaponsListSO& weapons = WeaponsListSO::Load();
    for (const WeaponSettingsSO& weapon : weapons.Weapons) {
        if (weapon.IsGun()) continue;
        const auto swing = std::ranges::find(Swings, weapon.Type, &MeleeSwingSettings::Type);
        const std::string name(EnumName(weapon.Type));
        in.Require(swing != Swings.end(), "Swings", "needs a swing for " + name);
        // Keeps the missing entry from being dereferenced below should Require return.
        if (swing == Swings.end()) continue;
        // A press starts a swing at once, so the cooldown must outlast the longest one at every health.
        bool isCovered = true;
        // Samples health at 0, 0.1 and so on up to 1, so a dip between two steps goes unnoticed.
        for (int step = 0; step <= 10; ++step) {
            const float health = static_cast<float>(step) / 10;
            const float a = weapon.GetHealthCooldownCoefficient(health);
            isCovered = isCovered && weapon.GetCooldown(health) >= swing->LongestSwing(a);
        }
        in.Require(isCovered, name, "has a cooldown shorter than its swing at some health");
        in.Require(!swing->SwingCurve.Keys.empty(), name + ".SwingCurve", "needs keys");
    }
}

Melee& Melee::Build(Object& object, const WeaponSettingsSO& config, const MeleeSwingSettings& swing, Object& blade,
                    float reach) {
    auto& melee = object.Add<Melee>();
    melee.SetUp(config);
    // Kept as a pointer, so the swing settings must outlive the weapon.
    melee._swing = &swing;
    melee._weaponTransform = blade;
    melee._reach = reach;
    return melee;
}

// Remembers the rest pose that swings start from and return to. The blade must be set and at rest
// by then.
void Melee::Awake() {
    _defaultPosition = _weaponTransform->LocalPosition();
    _defaultRotation = _weaponTransform->LocalEuler();
}

void Melee::OnEnable() {
    Weapon::OnEnable();
    ClearSwingRoutine();
}

void Melee::OnDisable() { ClearSwingRoutine(); }

void Melee::OnPressShotButtonEvent() {
    Weapon::OnPressShotButtonEvent();
    // Read once for each press, so a change of health during a swing does not alter its speed.
    _healthSpeedCoefficient = _weaponConfig->GetHealthCooldownCoefficient(SaveSystem::Data().Health);
    PlaySound(_weaponConfig->ShotSound);
    // Puts the blade back at rest first, because the new swing takes the rest pose as its start.
    ClearSwingRoutine();
    _swingRoutine = StartRoutine(SwingRoutine());
}

void Melee::OnBladeContact(Collider& other) {
    IHittable* target = FindHittable(other);
    if (!target) return;
    // Horde zombies are exempt from the hit cooldown, so one swing can cut through several of
    // them.
    if (target->Kind() != HittableKind::HordeZombie && Time::Now() - _lastHitTime < _hitCooldown) return;
    PlaySound(_weaponConfig->HitSound);
    Hit(*target, other, *_weaponTransform);
}

void Melee::FinishSwing() {
    _weaponTransform->SetLocalPosition(_defaultPosition);
    _weaponTransform->SetLocalEuler(_defaultRotation);
    _lastPoints.clear();
    _touching.clear();
}

void Melee::ClearSwingRoutine() {
    _swingRoutine.Stop();
    _swingRoutine = {};
    FinishSwing();
}

void Melee::PoseBlade(Vec3 fromPosition, Vec3 fromAngles, Vec3 toPosition, Vec3 toAngles, float t) {
    Object& blade = *_weaponTransform;
    blade.SetLocalPosition(fromPosition + (toPosition - fromPosition) * t);
    Vec3 angles;
    // Each axis turns the short way round, or a blade going from 350 to 10 degrees would spin
    // almost a full circle.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = fromAngles[axis] + ShortestTurn(fromAngles[axis], toAngles[axis]) * t;
    blade.SetLocalEuler(angles);
}

void Melee::Sweep() {
    const Object& blade = *_weaponTransform;
    std::vector<Vec3> points;
    // With a reach of 0.8 m the points lie at 0, 0.2, 0.4, 0.6 and 0.8 m from the blade's origin.
    for (int i = 0; i < SweepPoints; ++i)
        points.push_back(blade.Position() + blade.Up() * (_reach * static_cast<float>(i) / (SweepPoints - 1)));
    std::vector<Handle<Collider>> met;
    const auto look = [&](Vec3 from, Vec3 to) {
        const Vec3 path = to - from;
        const float length = glm::length(path);
        if (length <= 1e-5f) return;
        for (const RayHit& hit : physics::RaycastAll(from, path, length, LayerMasks::Shots))
            if (hit.Collider && std::ranges::find(met, hit.Collider) == met.end()) met.push_back(hit.Collider);
    };
    // The ray along the blade finds what lies across it now; the rays from the previous points
    // find what it jumped over between two frames. The first sweep of a swing has no previous
    // points.
    look(points.front(), points.back());
    for (std::size_t i = 0; i < _lastPoints.size() && i < points.size(); ++i) look(_lastPoints[i], points[i]);
    _lastPoints = std::move(points);
    // A contact is the blade going into a collider: one that it was already in at the last sweep is not met again.
    std::vector<Handle<Collider>> entered;
    for (const Handle<Collider>& collider : met)
        if (std::ranges::find(_touching, collider) == _touching.end()) entered.push_back(collider);
    // Stored before the contacts are reported, so that a hit which ends the swing and clears this
    // list is not undone afterwards. The loop below runs over a local list for the same reason,
    // and checks each handle because an earlier hit may have destroyed the collider.
    _touching = std::move(met);
    for (const Handle<Collider>& collider : entered)
        if (collider) OnBladeContact(*collider);
}

Routine Melee::SwingRoutine() {
    const MeleeSwingSettings& swing = *_swing;
    const float a = _healthSpeedCoefficient;
    // One random factor stretches both moves and the rest of this swing alike.
    const float k = Random().Range(swing.RandomDurationOffset);
    const auto offset = [](Vec3 range) {
        return Vec3{Random().Range(-range.x, range.x), Random().Range(-range.y, range.y),
                    Random().Range(-range.z, range.z)};
    };
    const Vec3 targetPosition = swing.TargetPosition + offset(swing.RandomPositionOffset);
    const Vec3 targetAngles = swing.TargetAngles + offset(swing.RandomRotationOffset);

    float timer = 0;
    _lastPoints.clear();
    _touching.clear();
    // Records the starting points before the blade moves, so that the first step is swept too. A
    // collider already at the blade is met here.
    Sweep();
    while (timer < swing.SwingToTargetDuration * k) {
        // The timer runs at a times real time: with a at 0.5, a move of 0.2 lasts about 0.4
        // seconds.
        timer += Time::Delta() * a;
        PoseBlade(_defaultPosition, _defaultRotation, targetPosition, targetAngles,
                  Progress(swing.SwingCurve, timer, k * swing.SwingToTargetDuration));
        Sweep();
        co_await NextFrame();
    }
    // The blade stays live while it rests at the end of its swing: whatever walks into it then is met too.
    for (float rest = 0; rest < k * swing.DelayToMoveToStart * a;) {
        co_await NextFrame();
        rest += Time::Delta();
        Sweep();
    }
    timer = 0;
    while (timer < swing.SwingToStartDuration * k) {
        timer += Time::Delta() * a;
        PoseBlade(targetPosition, targetAngles, _defaultPosition, _defaultRotation,
                  Progress(swing.SwingCurve, timer, k * swing.SwingToStartDuration));
        Sweep();
        co_await NextFrame();
    }
    // Does not call ClearSwingRoutine, which would stop the routine from within itself.
    FinishSwing();
}

} // namespace sequora
