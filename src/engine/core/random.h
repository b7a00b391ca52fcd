#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded generator (PCG32) that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float minimum, float maximum);
    /// The top is excluded; an empty range gives its minimum.
    int Range(int minimum, int top);
    /// Between the pair's x and y, both included.
    float Range(Vec2 range) { return Range(range.x, range.y); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element of a list that must not be empty.
    template <class List> decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }
    template <class List> void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::uint64_t _state = 0;
};

/// The game's one source: Random().Range(0, 5). What only shows (particles, camera noise) draws from a source
/// of its own, so that drawing a frame or not never changes the game.
RandomSource& Random();

} // namespace engine
