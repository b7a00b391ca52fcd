#pragma once

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/render/batch_source.h"

#include <string>

namespace engine {

enum class ParticleShape {
    Sphere, ///< Out from a point in every direction, from within Radius.
    Cone,   ///< Along the object's +Z, within ConeAngle, from a disc of Radius.
};

/// How an effect looks and moves. Ranges are (least, most), and each particle draws its own value from them.
struct ParticleLook {
    float Duration = 1; ///< Seconds of one round of emission.
    bool IsLooping = false;
    bool PlaysOnEnable = true;
    float RatePerSecond = 10;
    /// Particles at the start of each round.
    int Burst = 0;
    int MaxParticles = 200;
    Vec2 Lifetime{1, 1};   ///< Seconds.
    Vec2 Speed{1, 2};      ///< Metres a second.
    Vec2 Size{0.1f, 0.2f}; ///< Metres across.
    /// Of the size at birth, at the end of the life.
    float EndSize = 1;
    Color StartColor;
    Color EndColor = Color::White().WithAlpha(0);
    /// 1 falls as anything does.
    float Gravity = 0;
    /// The share of its speed that a particle loses each second.
    float Drag = 0;
    ParticleShape Shape = ParticleShape::Sphere;
    float Radius = 0;
    float ConeAngle = 25; ///< Degrees off the axis.
    /// Particles left behind stay where they are born, rather than move with the object.
    bool SimulatesInWorld = true;
    /// Glows, adding light, rather than covering what lies behind.
    bool IsAdditive = false;
    /// Runs on with the game paused.
    bool UsesRealTime = false;
    /// A baked picture, white where it shows, such as "particles/flame"; a soft dot if empty.
    std::string PictureName;
    ENGINE_FIELDS(Duration, IsLooping, PlaysOnEnable, RatePerSecond, Burst, MaxParticles, Lifetime, Speed, Size,
                  EndSize, StartColor, EndColor, Gravity, Drag, Shape, Radius, ConeAngle, SimulatesInWorld, IsAdditive,
                  UsesRealTime, PictureName)
};

/// An effect of many small soft sprites turned to the camera: sparks, mist, flames, blood. It emits while it plays,
/// and what it has emitted lives out its life after it stops.
class ParticleSystem final : public BatchSource {
public:
    explicit ParticleSystem(const ParticleLook& look = {});

    /// Starts a round of emission afresh; particles still alive stay.
    void Play();
    /// Ends the emission. `clear` also takes away every live particle.
    void Stop(bool clear = false);
    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or with particles still alive.
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }
    /// Adds particles at once, playing or not.
    void Emit(int count);

    /// Changes apply to particles yet to be born.
    ParticleLook Look;
    /// Multiplies every particle's colour, such as a state shown by the effect.
    Color Tint;

    /// Advances every running system; the world's presentation phase calls it.
    static void AdvanceAll();

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Age = 0;
        float Lifetime = 1;
        float Size = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void AddBatches(BatchList& batches, const Object& eye) const override;
    Particle Born();

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _roundTime = 0;
    float _owedParticles = 0;
    RandomSource _random;
    MaterialRef _glowing;
    mutable std::string _loadedPicture;
    mutable TextureRef _picture;
};

} // namespace engine
