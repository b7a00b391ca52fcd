#pragma once

#include "engine/canvas/sprite_sheet.h"
#include "engine/render/texture.h"

namespace engine {

/// A named region of a texture: an entry of the sprite sheet, or the whole of any baked texture.
struct Sprite {
    /// It lasts as long as the world. The empty name is plain white; so is an unknown one, after an error is logged.
    static const Sprite& Find(std::string_view name);

    /// In canvas units.
    Vec2 Size() const { return Region.Size != Vec2(0) ? Region.Size : Source->Size(); }

    std::string Name;
    TextureRef Source;
    SpriteSheet::Entry Region;
};

} // namespace engine
