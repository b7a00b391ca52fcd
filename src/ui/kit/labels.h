#pragma once

#include "engine/canvas/text.h"
#include "ui/kit/theme.h"

#include <optional>

namespace sequora::kit {

/// Every text of the kit shrinks a little, if it must, to fit its rectangle.
struct TextSpec {
    std::string Name; ///< The key, or "Text", unless given.
    engine::Box Box;
    std::optional<float> Size;
    engine::Color Color = theme::Ink;
    engine::Vec2 Align = engine::anchor::Center;
    std::optional<engine::Typeface> Face;
    bool IsOutlined = false; ///< For text that lies straight on the scene.
};

// A label follows the language for as long as nobody writes another text into it. Its key may be empty.

/// Condensed capitals, on one line.
engine::Text& AddHeading(engine::Object& parent, std::string_view key, const TextSpec& spec = {});
/// Running text, wrapped.
engine::Text& AddLabel(engine::Object& parent, std::string_view key, const TextSpec& spec = {});
/// A bold figure or word that code writes, on one line. `text` is not a key.
engine::Text& AddValue(engine::Object& parent, std::string_view text, const TextSpec& spec = {});

/// Writes the key's text, and again when the language changes.
void SetKey(engine::Text& text, std::string_view key);

} // namespace sequora::kit
