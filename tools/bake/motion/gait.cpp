#include "bake/motion/gait.h"

#include "engine/core/curve.h"

namespace bake::motion {
namespace {

using namespace engine;

/// Of a foot's travel on the ground, the share in front of the hips. Rising onto the toes lengthens the leg behind.
constexpr float ShareInFront = 0.4f;
/// What a full limp takes off the bad leg's time on the ground, in strides.
constexpr float LimpHurry = 0.11f;

float Cosine(float turns) { return std::cos(2 * Pi * turns); }

/// One leg's place in the stride.
struct Timing {
    float Landing; ///< In strides.
    float Stance;  ///< Likewise.
    float Lameness;
};

Timing TimingOf(const BodyControls& body, const Side& side) {
    const float lameness = std::max(0.0f, -side.Sign * body.limp.x);
    const float hurry = LimpHurry * lameness;
    return {(side.Sign > 0 ? 0.5f : 0) + hurry, body.gait.z - hurry, lameness};
}

void MoveFoot(SideControls& side, float phase, float stance, float strideLength) {
    const float lift = side.step.x, toesUp = side.step.y, heelUp = side.step.z;
    const float travel = strideLength * stance;
    const float front = travel * ShareInFront;
    const auto inSwing = [&](float share) { return Lerp(stance, 1.0f, share); };

    const Curve pitch{{{inSwing(0.6f) - 1, 0},
                       {0, -toesUp},
                       {0.2f * stance, 0},
                       {0.55f * stance, 0},
                       {stance, heelUp},
                       {inSwing(0.15f), 1.15f * heelUp},
                       {inSwing(0.7f), 0},
                       {1, -toesUp},
                       {1 + 0.2f * stance, 0}}};
    side.ankle.x += pitch.Evaluate(phase);
    if (phase < stance) {
        side.foot.z += front - strideLength * phase;
        return;
    }
    // The foot leaves and meets the ground still drifting back, so neither end of the swing jerks.
    const float swing = InverseLerp(stance, 1, phase);
    const float drift = std::min(strideLength * (1 - stance), travel) * swing * (1 - swing) * (1 - 2 * swing);
    side.foot.z += front - travel * (1 - glm::smoothstep(0.0f, 1.0f, swing)) - drift;
    side.foot.y += lift * Curve{{{-1, 0}, {0, 0}, {0.35f, 1}, {0.75f, 0.55f}, {1, 0}}}.Evaluate(swing);
}

/// The hand goes back as its own side's foot goes forward, and a little late.
void SwingArm(SideControls& side, float phase) {
    constexpr float Lag = 0.03f;
    constexpr float WristDrag = 45; // Degrees per metre of swing.
    const float forward = -Cosine(phase - Lag);
    const float rise = forward * (0.5f + 0.5f * forward) + 0.25f * forward * forward;
    side.hand += side.swing * Vec3(forward, rise, forward);
    side.wrist.y -= WristDrag * side.swing.z * Cosine(phase + 0.25f);
}

/// A limper sinks onto the bad leg and throws the shoulders over it.
void Lurch(BodyControls& body, const Side& side, const Timing& timing, float phase) {
    const float load = timing.Lameness * (0.5f + 0.5f * Cosine(phase - timing.Stance / 2));
    body.hips.y -= 0.025f * load;
    body.spine += Vec3(6, 0, -9 * side.Sign) * load;
    body.head += Vec3(-2, 0, 4 * side.Sign) * load;
}

void MoveTrunk(BodyControls& body, float strides) {
    constexpr float TiltPerSway = 130; // Degrees per metre.
    const float sway = body.bounce.x, rise = body.bounce.y, twist = body.bounce.z;
    const float overLeft = Cosine(strides - body.gait.z / 2);
    const float overEither = Cosine(2 * strides - body.gait.z);
    const float leftAhead = Cosine(strides);
    body.hips += Vec3(-sway * overLeft, rise * overEither, 0);
    const float tilt = -TiltPerSway * sway * Cosine(strides - body.gait.z / 3);
    body.pelvis += Vec3(0, twist * leftAhead, tilt);
    body.spine -= Vec3(0.8f * overEither, 1.8f * twist * leftAhead, 1.2f * tilt);
    body.head += Vec3(0.8f * overEither, 0.75f * twist * leftAhead, 0.2f * tilt);
}

} // namespace

void AddGait(BodyControls& body, float time, float length) {
    const float strideTime = length / body.gait.y;
    const float strides = time / strideTime;
    MoveTrunk(body, strides);
    for (const Side& side : BothSides) {
        const Timing timing = TimingOf(body, side);
        const float phase = Repeat(strides - timing.Landing, 1);
        MoveFoot(body.Sides[side.Index], phase, timing.Stance, body.gait.x * strideTime);
        SwingArm(body.Sides[side.Index], phase);
        Lurch(body, side, timing, phase);
    }
}

std::vector<float> Footfalls(const BodyControls& body, float length) {
    std::vector<float> times;
    for (float stride = 0; stride < body.gait.y; ++stride)
        for (const Side& side : BothSides)
            times.push_back((stride + TimingOf(body, side).Landing) * length / body.gait.y);
    return times;
}

} // namespace bake::motion
