#pragma once

#include "engine/canvas/box.h"
#include "engine/core/fields.h"

#include <map>
#include <string>

namespace engine {

/// The baked index of the one texture that holds every icon and small drawing of the interface. A large drawing, such
/// as a poster, is a texture of its own, which the sprite of its name shows whole.
struct SpriteSheet {
    static constexpr const char* File = "canvas/sprites.index";
    static constexpr const char* TextureName = "canvas/sprites";
    /// The entry that is solid white all over.
    static constexpr const char* Plain = "plain";

    /// What lies inside the border. The middle of a panel is most of its pixels, and seldom needs the texture.
    enum class Middle { Drawn, Hollow, White };

    struct Entry {
        Area Uv;          ///< V runs down the texture.
        Vec2 Size{0};     ///< As drawn, in canvas units.
        float Border = 0; ///< What slicing keeps on each side, in canvas units.
        Middle Inside = Middle::Drawn;
    };
    std::map<std::string, Entry> Entries;

    ENGINE_FIELDS(Entries)
};

} // namespace engine
