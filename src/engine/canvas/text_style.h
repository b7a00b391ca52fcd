#pragma once

#include "engine/canvas/box.h"
#include "engine/core/color.h"

namespace engine {

/// Each falls back on the others, on a symbol font and on a CJK font for the characters that it lacks.
enum class Typeface { Body, Bold, Heading };

/// How a Text is set. Lengths are in canvas units.
struct TextStyle {
    Typeface Face = Typeface::Body;
    float Size = 24;
    /// Best fit: the text shrinks, down to this size, until it fits its rectangle. 0 keeps the size.
    float MinSize = 0;
    Vec2 Align = anchor::Center;
    bool Wraps = true;
    float LetterSpacing = 0; ///< In ems.
    float LineHeight = 1.2f; ///< In ems.
    float Outline = 0;       ///< At most a tenth of the size.
    Color OutlineColor = Color::Black();
    Vec2 ShadowOffset{0};
    Color ShadowColor = Color::Hex(0, 0.6f);
};

} // namespace engine
