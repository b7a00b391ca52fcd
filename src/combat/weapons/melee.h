#pragma once

#include "combat/weapons/weapon.h"
#include "engine/core/curve.h"

#include <vector>

namespace engine {
class Collider;
}

namespace sequora {

/// settings/combat/melee.json, one for each blade: a swing out to a pose, a pause and the way back, each drawn a
/// little differently every time. Seconds are at a health factor of 1.
struct MeleeSwingSettings {
    WeaponTypes Type = WeaponTypes::Melee_Bat;
    /// The pose swung to, in the rest pose's space: metres and degrees.
    engine::Vec3 TargetPosition{0};
    engine::Vec3 TargetAngles{0};
    float SwingToTargetDuration = 0.18f;
    float DelayToMoveToStart = 0.1f;
    float SwingToStartDuration = 0.3f;
    /// The range of the factor by which all three times are drawn.
    engine::Vec2 RandomDurationOffset{0.9f, 1.1f};
    engine::Vec3 RandomPositionOffset{0};
    engine::Vec3 RandomRotationOffset{0};
    /// Progress 0..1 over the phase's time.
    engine::Curve SwingCurve;
    ENGINE_FIELDS(Type, TargetPosition, TargetAngles, SwingToTargetDuration, DelayToMoveToStart, SwingToStartDuration,
                  RandomDurationOffset, RandomPositionOffset, RandomRotationOffset, SwingCurve)

    /// The longest swing at a health factor `a`: the moving phases take 1/a as long, the pause a times as long.
    float LongestSwing(float a) const;
};

struct MeleeSwingList {
    std::vector<MeleeSwingSettings> Swings;
    ENGINE_FIELDS(Swings)

    static const MeleeSwingList& Load();
    const MeleeSwingSettings& Get(WeaponTypes type) const;
    /// Every blade has a swing, and its cooldown covers the longest swing at every health.
    void Check(const engine::JsonIn& in) const;
};

/// The bat and the katana: a press swings the blade by code along a drawn path, and every target that the blade
/// passes through during the swing is hit. The blade is swept between frames, so a fast swing misses nothing.
class Melee final : public Weapon {
public:
    /// `blade` is what swings, from the hand along its +Y; `reach` is how far along it the sweep looks for targets,
    /// which is beyond the tip, since the hands are drawn nearer the eye than they stand.
    static Melee& Build(engine::Object& object, const WeaponSettingsSO& config, const MeleeSwingSettings& swing,
                        engine::Object& blade, float reach);

    void OnPressShotButtonEvent() override;
    bool IsSwinging() const { return _swingRoutine.IsRunning(); }

    /// A collider has met the blade.
    void OnBladeContact(engine::Collider& other);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FinishSwing();
    void ClearSwingRoutine();
    engine::Routine SwingRoutine();
    void PoseBlade(engine::Vec3 fromPosition, engine::Vec3 fromAngles, engine::Vec3 toPosition, engine::Vec3 toAngles,
                   float t);
    /// Looks along the blade's path since the last frame for what it passed through.
    void Sweep();

    const MeleeSwingSettings* _swing = nullptr; ///< Settings live as long as the program.
    engine::Handle<engine::Object> _weaponTransform;
    float _reach = 0.7f;
    engine::RoutineHandle _swingRoutine;
    float _healthSpeedCoefficient = 1;
    engine::Vec3 _defaultPosition{0};
    engine::Vec3 _defaultRotation{0};
    /// Points along the blade at the last sweep; none before a swing's first.
    std::vector<engine::Vec3> _lastPoints;
    /// What the blade was in at the last sweep.
    std::vector<engine::Handle<engine::Collider>> _touching;
};

/// The angle from `from` to `to` the shorter way round, in -180..180.
float ShortestTurn(float from, float to);

} // namespace sequora
