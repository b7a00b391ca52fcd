#pragma once

#include "bake/props/expression.h"
#include "bake/props/script.h"
#include "bake/surfaces/surfaces.h"

namespace bake {

/// A statement's words sorted out: its command, and what follows each keyword. Numbers are worked out when asked for,
/// so that each copy of a repeated line gets its own. Whatever is wrong with the line is thrown.
class Line {
public:
    Line(const Statement& statement, const Variables& variables, engine::RandomSource& random);

    /// Empty for a line of options alone.
    const std::string& Command() const { return _command; }
    bool Has(std::string_view keyword) const { return _arguments.contains(keyword); }

    /// The word after the keyword, with any "[expression]" in it replaced by a whole number.
    std::string Name(std::string_view keyword) const;
    /// The numbers after the keyword (and after its name), of which there must be `least` to `most`.
    std::vector<float> Numbers(std::string_view keyword, std::size_t least, std::size_t most) const;
    float Number(std::string_view keyword, float fallback) const;
    engine::Vec3 Vector(std::string_view keyword, engine::Vec3 fallback = {}) const;
    /// The line's "name=value" words.
    Variables Assignments() const;

    const Surface* Material() const { return _material; }
    std::optional<engine::Vec3> Tint() const { return _tint; }

    /// Such a word cannot name a variable.
    static bool IsReserved(std::string_view word);

private:
    struct Arguments {
        std::string Name;
        std::vector<std::string> Numbers;
    };

    const Variables& _variables;
    engine::RandomSource& _random;
    std::string _command;
    std::map<std::string, Arguments, std::less<>> _arguments;
    std::vector<std::string> _assignments;
    const Surface* _material = nullptr;
    std::optional<engine::Vec3> _tint;
};

} // namespace bake
