#pragma once

#include "engine/core/random.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// The sound kit. docs/content.md describes its recipes.
namespace bake::sound {

/// A value that moves through evenly spaced points, written "200>80>60".
struct Sweep {
    std::vector<float> Points;

    /// In straight lines, as amounts move; `progress` is 0..1.
    float Linear(float progress) const;
    /// By equal ratios, as pitches move.
    float Geometric(float progress) const;
};

/// One line of a recipe file: a word, perhaps a name, and `key=value` options. Any number may be a range, "1~2",
/// which is drawn anew each time that it is read.
struct Line {
    std::string Place; ///< "file:number", for messages.
    std::string Word;
    std::string Name;
    std::map<std::string, std::string, std::less<>> Options;

    bool Has(std::string_view key) const { return Options.contains(key); }
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    float Number(std::string_view key, float fallback, engine::RandomSource& random) const;
    Sweep SweepOf(std::string_view key, float fallback, engine::RandomSource& random) const;
    /// An option written "first,second", which must be there.
    engine::Vec2 Pair(std::string_view key, engine::RandomSource& random) const;

    [[noreturn]] void Fail(std::string_view problem) const;
};

/// A `sound` or `part` line and the layers under it.
struct Recipe {
    Line Head;
    std::vector<Line> Layers;

    bool IsBaked() const { return Head.Word == "sound"; }
};

/// Throws a message that names the file and the line.
std::vector<Recipe> ParseRecipes(std::string_view text, std::string_view fileName);

} // namespace bake::sound
