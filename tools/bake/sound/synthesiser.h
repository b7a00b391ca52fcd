#pragma once

#include "bake/sound/generators.h"
#include "engine/audio/wave.h"

#include <filesystem>

namespace bake::sound {

/// Turns recipes into finished sounds. The same recipe always gives the same samples.
class Synthesiser {
public:
    /// `recipes` are what a `use` layer may name; of two with one name the later holds.
    Synthesiser(std::vector<Recipe> recipes, std::filesystem::path scratch)
        : _recipes(std::move(recipes)), _scratch(std::move(scratch)) {}

    /// One take, brought to its level. Each `variant` draws other numbers.
    engine::Wave Render(const Recipe& recipe, int variant = 0) const;

private:
    using Channels = std::vector<Signal>;
    struct Take {
        engine::RandomSource& Random;
        float Pitch = 1;
        float Loop = 0; ///< Seconds; 0 if it does not loop.
        int ChannelCount = 1;
        int Depth = 0; ///< Of `use` layers.
    };

    Channels Mix(const Recipe& recipe, const Take& take) const;
    void AddLayer(Channels& channels, const Line& layer, const Take& take) const;
    Signal Sound(const Line& layer, const Take& take) const;
    Signal Use(const Note& note, const Take& take) const;

    std::vector<Recipe> _recipes;
    std::filesystem::path _scratch;
};

} // namespace bake::sound
