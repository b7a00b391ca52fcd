#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace bake::sound {

/// One sounding of a layer.
struct Note {
    const Line& Layer;
    std::size_t Length; ///< In samples.
    float Pitch;        ///< Multiplies every frequency.
    engine::RandomSource& Random;

    float Number(std::string_view key, float fallback) const { return Layer.Number(key, fallback, Random); }
    Sweep SweepOf(std::string_view key, float fallback) const { return Layer.SweepOf(key, fallback, Random); }
    engine::Vec2 Pair(std::string_view key) const { return Layer.Has(key) ? Layer.Pair(key, Random) : engine::Vec2(0); }
    float Progress(std::size_t sample) const { return static_cast<float>(sample) / Length; }
};

/// Makes a layer's raw sound, before its filters and envelope.
struct Generator {
    std::string_view Word;
    Signal (*Make)(const Note&);
    bool IsPeriodic = false;
    bool DiesAway = false; ///< By itself, so it needs no envelope.
};

/// Fails if the layer's word names none.
const Generator& GeneratorOf(const Line& layer);

} // namespace bake::sound
