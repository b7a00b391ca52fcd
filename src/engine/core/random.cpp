/*
 * Draws numbers by stepping one 64-bit state. Everything here goes through Next, so each draw
 * shifts all later ones, and a repeatable run needs its draws in the same order.
 */
#include "engine/core/random.h"

namespace engine {

RandomSource::RandomSource(std::uint64_t seed) {
    Next();
    _state += seed;
    Next();
}

std::uint32_t RandomSource::Next() {
    const std::uint64_t previous = _state;
    _state = previous * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto mixed = static_cast<std::uint32_t>(((previous >> 18) ^ previous) >> 27);
    const auto turn = static_cast<std::uint32_t>(previous >> 59);
    // Rotates right by turn. When turn is 0 the mask makes the left shift 0 rather than 32, which
    // would be undefined.
    return (mixed >> turn) | (mixed << (-turn & 31));
}

float RandomSource::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1 << 24) - 1); }

float RandomSource::Range(float minimum, float maximum) { return Lerp(minimum, maximum, Value()); }

int RandomSource::Range(int minimum, int top) {
    if (top <= minimum) return minimum;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(top) - minimum);
    // Scales the draw to the span without a division: for 0 to 5, a draw of 2147483648 gives
    // 10737418240 >> 32 = 2.
    return static_cast<int>(minimum + static_cast<std::int64_t>((Next() * span) >> 32));
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

} // namespace engine
