#pragma once

#include "engine/canvas/fonts.h"

#include <optional>

namespace engine {

/// A text broken into lines at one size.
struct TextBlock {
    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0;
    };
    std::vector<Line> Lines;
    float Size = 0;
    float Width = 0;
    bool SplitsWord = false; ///< Some word was longer than a whole line.
};

/// A text's characters with their glyphs and tags worked out, which holds for every size and width.
class ShapedText {
public:
    struct Letter {
        char32_t Code = 0;
        const Glyph* Shape = nullptr;
        float Advance = 0; ///< In ems, with kerning and spacing.
        std::optional<Color> Tint;
    };

    ShapedText(std::string_view text, const TextStyle& style);

    const std::vector<Letter>& Letters() const { return _letters; }
    TextBlock Break(float size, float maxWidth) const;

private:
    bool CanBreakBefore(std::size_t index) const;
    std::size_t FindLineEnd(std::size_t first, float maxEms, bool& splitsWord) const;

    std::vector<Letter> _letters;
};

} // namespace engine
