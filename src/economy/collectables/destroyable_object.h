#pragma once

#include "combat/hittable.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace sequora {

/// A thing that any weapon breaks with one hit: its model goes with a burst and a crack. It bleeds never, and the
/// weapons count it as no kill.
class DestroyableObject : public engine::Behaviour, public IHittable {
public:
    struct Parts {
        engine::Handle<engine::Object> ModelContainer;
        engine::Handle<engine::Collider> Collider;
        engine::Handle<engine::ParticleSystem> HitFx;
        engine::Handle<engine::AudioSource> Source;
        /// One is drawn for each break.
        std::vector<engine::AudioClip> HitClips;
    };

    bool IsAlive() const { return _isAlive; }

    bool IsFatalHit(const engine::Collider&, float) const override { return true; }
    void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) override {
        Push(collider, direction, impulse);
    }
    void TryToAffectHit(engine::Collider&, engine::Vec3, float) override {}
    void Kill(bool /*withRagdoll*/) override { Destroy(); }
    bool IsImmutable() const override { return false; }
    bool IsDead() const override { return !_isAlive; }
    bool IsHeadShot(const engine::Collider&) const override { return false; }
    HittableKind Kind() const override { return HittableKind::Destroyable; }

    virtual void Destroy();
    /// Whole again, and hittable.
    virtual void Activate();
    /// Gone, without a sound.
    virtual void Deactivate();

protected:
    void SetParts(Parts parts) { _parts = std::move(parts); }
    /// What the hit does to what is left of it: nothing, for a plain target.
    virtual void Push(engine::Collider& /*collider*/, engine::Vec3 /*direction*/, float /*impulse*/) {}

private:
    Parts _parts;
    bool _isAlive = true;
};

/// A target that flies apart into pieces, which shrink away after a while.
class DestroyableObjectWithCells : public DestroyableObject {
public:
    const std::vector<engine::Handle<engine::RigidBody>>& Pieces() const { return _cells.Bodies; }

    struct Cells {
        engine::Handle<engine::Object> Container;
        std::vector<engine::Handle<engine::Collider>> Colliders;
        std::vector<engine::Handle<engine::RigidBody>> Bodies;
        float Force = 2;           ///< Speed along the hit.
        float ExtraYForce = 1.5f;  ///< Speed upwards.
        float Spread = 0;          ///< Speed of each piece away from the middle of the target.
        float Spin = 0;            ///< Most degrees a second that a piece tumbles at.
        float DelayToHide = 2;     ///< Seconds the pieces lie before they shrink.
        float HideDuration = 0.4f; ///< Seconds of the shrink.
    };

protected:
    void SetCells(Cells cells) { _cells = std::move(cells); }
    /// Puts the pieces back in their container where they stood, for an owner that brings the target back whole.
    void RestoreCells(const std::vector<engine::Vec3>& positions, const std::vector<engine::Vec3>& eulers);
    void Awake() override;
    void Push(engine::Collider& collider, engine::Vec3 direction, float impulse) override;

private:
    void HidePieces();

    Cells _cells;
};

} // namespace sequora
