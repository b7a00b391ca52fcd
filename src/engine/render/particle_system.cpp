/*
 * Runs particle effects from birth to drawing. Enabled systems register with a runner in the
 * world, whose presentation phase advances them all. Advance emits what is due, moves every
 * particle and drops the expired; AddBatches then turns the survivors into quads that face the
 * eye. Positions are in world space or in the object's own, as Look.SimulatesInWorld says, and
 * Born, Advance and AddBatches must agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// A white disc that fades from its middle to nothing at its rim.
Picture SoftDot() {
    constexpr int Side = 32;
    Picture picture = Picture::Filled(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const float fromMiddle = glm::length(Vec2(x + 0.5f, y + 0.5f) / (Side / 2.0f) - Vec2(1));
            // Beyond the rim this clamps to 0, so the corners are clear. Squaring it below makes
            // the fade steeper near the middle: half way out, alpha is a quarter of full.
            const float alpha = Clamp01(1 - fromMiddle);
            picture.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * alpha * alpha))};
        }
    return picture;
}

/// What all effects share: the frame that moves them, their sprite, and seeds that do not touch the game's own.
struct ParticleRunner final : Module {
    TextureRef Dot = Texture::Create(SoftDot());
    MaterialRef Glowing = Material::Create("sprite", BlendMode::Additive);
    std::uint64_t NextSeed = 1;
    /// Plain pointers are safe here, since a behaviour is always disabled before it is destroyed.
    std::vector<ParticleSystem*> Running;

    void Run(Phase phase) override {
        if (phase == Phase::Presentation) ParticleSystem::AdvanceAll();
    }
};

} // namespace

ParticleSystem::ParticleSystem(const ParticleLook& look) : Look(look) {}

void ParticleSystem::AdvanceAll() {
    // Running must not change during this loop, so nothing that Advance calls may enable or
    // disable a system.
    for (ParticleSystem* system : World::Get<ParticleRunner>().Running)
        system->Advance(system->Look.UsesRealTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::OnEnable() {
    BatchSource::OnEnable();
    ParticleRunner& runner = World::Get<ParticleRunner>();
    runner.Running.push_back(this);
    // A null `_glowing` marks the first enabling. The seed is taken just then, so a system enabled
    // again carries on its random sequence instead of repeating it.
    if (!_glowing) {
        _random = RandomSource(runner.NextSeed++);
        _glowing = runner.Glowing;
    }
    if (Look.PlaysOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    BatchSource::OnDisable();
    std::erase(World::Get<ParticleRunner>().Running, this);
    // Clearing here means that a system enabled again starts with no old particles.
    Stop(true);
}

void ParticleSystem::Play() {
    _isEmitting = true;
    _roundTime = 0;
    _owedParticles = 0;
    Emit(Look.Burst);
}

void ParticleSystem::Stop(bool clear) {
    _isEmitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not put off until there is room.
    for (; count > 0 && Count() < Look.MaxParticles; --count) _particles.push_back(Born());
}

ParticleSystem::Particle ParticleSystem::Born() {
    Vec3 offset, direction;
    if (Look.Shape == ParticleShape::Sphere) {
        const Vec3 inside = _random.InsideUnitSphere();
        // Too near the centre, the offset has no usable direction to normalize, so up stands in.
        // The direction comes from the unscaled point, so a Radius of 0 still sends particles
        // every way.
        direction = SqrLength(inside) > 1e-6f ? Normalized(inside) : axis::Up;
        offset = inside * Look.Radius;
    } else {
        const Vec2 disc = _random.InsideUnitCircle();
        offset = Vec3(disc.x, disc.y, 0) * Look.Radius;
        // The square root spreads directions about evenly over the cone instead of crowding its
        // axis. With a ConeAngle of 25, a draw of 0.25 gives 12.5 degrees, so a quarter of the
        // particles fall within half the angle.
        const float spread = glm::radians(Look.ConeAngle) * std::sqrt(_random.Value());
        const float around = _random.Range(0.0f, glm::two_pi<float>());
        direction = Vec3(std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around), std::cos(spread));
    }
    // The fields are drawn in this order, speed, lifetime, size, so reordering them changes what a
    // given seed produces. The least lifetime keeps AddBatches from dividing by zero.
    Particle particle{.Position = offset,
                      .Velocity = direction * _random.Range(Look.Speed),
                      .Lifetime = std::max(_random.Range(Look.Lifetime), 1e-3f),
                      .Size = _random.Range(Look.Size)};
    if (Look.SimulatesInWorld) {
        const Object& owner = Owner();
        particle.Position = owner.Position() + owner.Rotation() * (offset * owner.Scale());
        // Velocity is turned but not scaled, so in world space a larger object spawns particles
        // over a wider area at the same speed.
        particle.Velocity = owner.Rotation() * particle.Velocity;
    }
    return particle;
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    if (_isEmitting) {
        _roundTime += seconds;
        _owedParticles += Look.RatePerSecond * seconds;
        const int due = static_cast<int>(_owedParticles);
        // The fraction is carried to the next frame. At 10 a second and frames of 0.25 seconds,
        // 2.5 are owed: 2 are born, 0.5 stays, and the next frame yields 3. Without this, short
        // frames would never emit at low rates.
        _owedParticles -= static_cast<float>(due);
        Emit(due);
        if (_roundTime >= Look.Duration) {
            if (Look.IsLooping) {
                // Keeps the overshoot so that rounds stay in time: with a Duration of 1, 1.05
                // becomes 0.05. A frame that spans several rounds still gives one burst. The lower
                // bound keeps a Duration of 0 from making the remainder NaN.
                _roundTime = std::fmod(_roundTime, std::max(Look.Duration, 1e-3f));
                Emit(Look.Burst);
            } else {
                _isEmitting = false;
            }
        }
    }
    Vec3 fall = -axis::Up * (physics::Gravity * Look.Gravity * seconds);
    // Local particles are turned with the object when drawn, so gravity is turned the opposite way
    // first and still pulls down in the world.
    if (!Look.SimulatesInWorld) fall = glm::inverse(Owner().Rotation()) * fall;
    // Dividing rather than subtracting keeps any drag stable over a long frame.
    const float keep = 1 / (1 + Look.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + fall) * keep;
        particle.Position += particle.Velocity * seconds;
    }
    // Whatever remains has an age below its lifetime, so the life fraction in AddBatches stays
    // below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::AddBatches(BatchList& batches, const Object& eye) const {
    if (_particles.empty()) return;
    const Object& owner = Owner();
    const auto worldPosition = [&](const Particle& particle) {
        return Look.SimulatesInWorld ? particle.Position
                                     : owner.Position() + owner.Rotation() * (particle.Position * owner.Scale());
    };
    // Blended ones are drawn far to near; glowing ones add up in any order.
    std::vector<std::size_t> order(_particles.size());
    // Indices are sorted rather than particles, since this method is const and the stored order
    // must stay as it is.
    std::iota(order.begin(), order.end(), 0);
    const Vec3 eyePosition = eye.Position();
    if (!Look.IsAdditive)
        std::ranges::sort(order, std::greater{}, [&](std::size_t index) {
            return SqrDistance(worldPosition(_particles[index]), eyePosition);
        });

    Batch& batch = batches.emplace_back();
    // Look can be changed at any time, so the picture is fetched again when its name differs from
    // the one last loaded.
    if (!_picture || _loadedPicture != Look.PictureName) {
        _picture = Look.PictureName.empty() ? World::Get<ParticleRunner>().Dot : Texture::Load(Look.PictureName);
        _loadedPicture = Look.PictureName;
    }
    batch.Image = _picture;
    if (Look.IsAdditive) batch.Look = _glowing;
    batch.InWorld = PlacementAt(owner.Position());
    // Halved because each corner lies half a size from the middle: a particle of size 0.2 reaches
    // 0.1 to each side.
    const Vec3 right = eye.Right() / 2.0f;
    const Vec3 up = eye.Up() / 2.0f;
    for (const std::size_t index : order) {
        const Particle& particle = _particles[index];
        const float life = particle.Age / particle.Lifetime;
        // EndSize is a share of the size at birth: with size 0.2 and EndSize 0.5, a particle half
        // way through its life is 0.15 across.
        const float size = particle.Size * Lerp(1.0f, Look.EndSize, life);
        const Pixel tint = ToPixel(Lerp(Look.StartColor, Look.EndColor, life) * Tint);
        const Vec3 middle = worldPosition(particle);
        const Vec3 across = right * size;
        const Vec3 along = up * size;
        batch.AddQuad({middle - across + along, {0, 0}, tint}, {middle + across + along, {1, 0}, tint},
                      {middle + across - along, {1, 1}, tint}, {middle - across - along, {0, 1}, tint});
    }
}

} // namespace engine
