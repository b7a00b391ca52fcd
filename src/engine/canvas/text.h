#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_style.h"

namespace engine {

struct TextBlock;
class ShapedText;

/// UTF-8 text in a rectangle. It wraps at spaces and between CJK characters, and understands
/// `<color=#RRGGBB>...</color>` and `<b>...</b>`.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}, Color color = Color::White());
    ~Text() override;

    const std::string& GetText() const { return _text; }
    /// Costs nothing if the text is the same.
    void SetText(std::string_view text);
    /// The text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    /// The size in use, after best fit.
    float FittedSize() const;
    int LineCount() const;
    /// It spills out of its rectangle, or breaks a word that no line can hold, even at its smallest size.
    bool Overflows() const;
    /// Where its lines are set, in its own space: across the longest, and from the top of the first to the foot of
    /// the last, without the leading.
    Area LinesArea() const;

    /// Unwrapped, at the full size.
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(Brush& brush) const override;

private:
    struct Cache;

    const ShapedText& Shaped() const;
    const TextBlock& Fitted() const;
    void Invalidate();

    std::string _text;
    TextStyle _style;
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace engine
