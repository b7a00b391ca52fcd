/*
 * Turns a tagged string into painted lines in stages: Shaped works out the letters, Fitted breaks
 * them at a size that suits the rectangle, and Paint draws the result. Both stages run on demand
 * and share one cache, which Invalidate drops when the text or style changes. A new rectangle size
 * discards only the fit, because Fitted compares the room it was made for. ContentWidth and
 * ContentHeight measure at the full style size and ignore the rectangle's present size.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/brush.h"
#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/shaped_text.h"
#include "engine/canvas/utf8.h"

namespace engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Units by which a text may exceed its rectangle, so that one sized to the text is sure to hold it.
constexpr float Slack = 0.5f;
constexpr float BestFitStep = 0.96f;

// Without wrapping the width is infinite, so lines end only at line feeds.
TextBlock BreakFor(const ShapedText& shaped, const TextStyle& style, float size, float width) {
    return shaped.Break(size, style.Wraps ? width + Slack : Unlimited);
}

/// The leading above the first line and below the last may spill.
bool Fits(const TextBlock& block, const TextStyle& style, Vec2 room) {
    // Two lines of size 20 at a line height of 1.2 need 44 units, not 48. Break yields at least
    // one line even for an empty text, so the subtraction cannot wrap around.
    const float height = ((block.Lines.size() - 1) * style.LineHeight + 1) * block.Size;
    return block.Width <= room.x + Slack && height <= room.y + Slack;
}

/// One of the layers in which a text is painted: its shadow, its outline or its face.
struct Coat {
    Color Tint;
    Vec2 Offset{0};
    // In canvas units; PaintLine divides it by the glyph's scale before adding the glyph's own
    // swell.
    float Swell = 0;
    bool FollowsTags = false;
};

void PaintLine(Brush& brush, std::span<const ShapedText::Letter> letters, Vec2 pen, float size, const Coat& coat) {
    GlyphAtlas& atlas = World::Get<GlyphAtlas>();
    for (const ShapedText::Letter& letter : letters) {
        const GlyphAtlas::Cell cell = atlas.Find(*letter.Shape);
        const float scale = size * letter.Shape->Scale;
        // A glyph that is drawn smaller stays centred on the capitals.
        const Vec2 origin = pen + Vec2(0, (size - scale) * Fonts::CapHeight / 2);
        // A tag replaces the colour but still fades with the coat's alpha.
        const Color tint = coat.FollowsTags && letter.Tint ? *letter.Tint * Color{1, 1, 1, coat.Tint.a} : coat.Tint;
        if (!cell.Quad.IsEmpty())
            brush.Letter({origin + cell.Quad.Min * scale, origin + cell.Quad.Max * scale}, cell.Uv,
                         letter.Shape->Swell + coat.Swell / scale, tint);
        // The pen moves by the full size even for a glyph drawn smaller, and also past one with an
        // empty quad, such as a space.
        pen.x += letter.Advance * size;
    }
}

} // namespace

struct Text::Cache {
    ShapedText Shaped;
    std::optional<TextBlock> Fitted;
    Vec2 FittedRoom{0};
};

Text::Text(std::string text, const TextStyle& style, Color color) : _text(std::move(text)), _style(style) {
    SetColor(color);
}

// Defined here because destroying the cache pointer needs the complete Cache type.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

// Built from the letters, so characters dropped in shaping, such as carriage returns, are missing.
// Codes are the original ones, not those substituted for drawing.
std::string Text::PlainText() const {
    std::string plain;
    for (const ShapedText::Letter& letter : Shaped().Letters()) utf8::Append(plain, letter.Code);
    return plain;
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (size == _style.Size) return;
    _style.Size = size;
    Invalidate();
}

float Text::FittedSize() const { return Fitted().Size; }

int Text::LineCount() const { return static_cast<int>(Fitted().Lines.size()); }

bool Text::Overflows() const {
    // Best fit stops at the smallest size whether or not the text fits there, so the result is
    // tested again.
    return !_text.empty() && (Fitted().SplitsWord || !Fits(Fitted(), _style, GetRect().Size()));
}

Area Text::LinesArea() const {
    const TextBlock& block = Fitted();
    const Area area = GetRect().LocalArea();
    const float height = block.Lines.size() * _style.LineHeight * block.Size;
    // Y runs upwards. In a rectangle 100 high from 0, one line of size 20 at line height 1.2 and
    // Align.y 0.5 takes 24 units and has its top at 62; trimming 2 of leading from each side
    // leaves 40..60.
    const float top = area.Min.y + (area.Size().y - height) * _style.Align.y + height;
    const float left = area.Min.x + (area.Size().x - block.Width) * _style.Align.x;
    const float leading = (_style.LineHeight - 1) * block.Size / 2;
    return {{left, top - height + leading}, {left + block.Width, top - leading}};
}

float Text::ContentWidth() const { return Shaped().Break(_style.Size, Unlimited).Width; }

float Text::ContentHeight(float width) const {
    return BreakFor(Shaped(), _style, _style.Size, width).Lines.size() * _style.LineHeight * _style.Size;
}

void Text::Paint(Brush& brush) const {
    const TextBlock& block = Fitted();
    const Area area = GetRect().LocalArea();
    const float pitch = _style.LineHeight * block.Size;
    const float height = block.Lines.size() * pitch;
    const float top = area.Min.y + (area.Size().y - height) * _style.Align.y + height;
    const auto paint = [&](const Coat& coat) {
        // This centres the capitals in the line's pitch. With a pitch of 24 and capitals 14 high,
        // the baseline lies 19 below the top, leaving 5 above and 5 below.
        float baseline = top - (pitch + Fonts::CapHeight * block.Size) / 2;
        for (const TextBlock::Line& line : block.Lines) {
            const Vec2 pen(area.Min.x + (area.Size().x - line.Width) * _style.Align.x, baseline);
            const auto letters = std::span(Shaped().Letters()).subspan(line.First, line.End - line.First);
            PaintLine(brush, letters, pen + coat.Offset, block.Size, coat);
            baseline -= pitch;
        }
    };
    // What lies under the face fades sooner, or it would show through a fading face.
    const Color underFade{1, 1, 1, Alpha() * Alpha()};
    // Later coats cover earlier ones, so the order is shadow, outline, face. The shadow swells by
    // the outline's width to match the outlined shape.
    if (_style.ShadowOffset != Vec2(0)) paint({_style.ShadowColor * underFade, _style.ShadowOffset, _style.Outline});
    if (_style.Outline > 0) paint({_style.OutlineColor * underFade, {}, _style.Outline});
    paint({.Tint = GetColor(), .FollowsTags = true});
}

const ShapedText& Text::Shaped() const {
    if (!_cache) _cache = std::make_unique<Cache>(Cache{ShapedText(_text, _style)});
    return _cache->Shaped;
}

const TextBlock& Text::Fitted() const {
    // This call comes first because it creates the cache that the lines below dereference.
    const ShapedText& shaped = Shaped();
    const Vec2 room = GetRect().Size();
    if (_cache->Fitted && _cache->FittedRoom == room) return *_cache->Fitted;
    TextBlock block = BreakFor(shaped, _style, _style.Size, room.x);
    // Each try is 4% smaller, and the last is exactly MinSize, which ends the loop. From 24 down
    // to 20 the sizes are about 23.04, 22.12, 21.23, 20.38 and 20.
    while (_style.MinSize > 0 && block.Size > _style.MinSize && (block.SplitsWord || !Fits(block, _style, room)))
        block = BreakFor(shaped, _style, std::max(block.Size * BestFitStep, _style.MinSize), room.x);
    _cache->FittedRoom = room;
    return _cache->Fitted.emplace(std::move(block));
}

// References from Shaped and Fitted dangle after this. The cache goes before the notice, so
// measuring in response to it sees the new text.
void Text::Invalidate() {
    _cache.reset();
    OnContentChanged();
}

} // namespace engine
