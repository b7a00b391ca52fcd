#pragma once

#include "bake/kit/image.h"
#include "engine/core/color.h"
#include "engine/core/fields.h"

#include <filesystem>
#include <map>

namespace bake::people {

/// How one of the package's garments is mended and recoloured, from content/cast/garments.json. A box is left, top,
/// right and bottom in texture coordinates.
struct GarmentLook {
    /// A small part given a colour of its own whatever the colourway, such as a button.
    struct Trim {
        engine::Vec4 Box;
        engine::Color Color;
        ENGINE_FIELDS(Box, Color)
    };
    std::vector<engine::Vec4> Logos;
    std::vector<Trim> Trims;
    std::vector<engine::Vec4> Top;
    std::vector<engine::Color> Colorways;
    ENGINE_FIELDS(Logos, Trims, Top, Colorways)
};

using GarmentLooks = std::map<std::string, GarmentLook, std::less<>>;

inline const std::filesystem::path GarmentsFile = "content/cast/garments.json";

/// Read once.
const GarmentLooks& Looks();

/// Paints the cloth around each box over whatever stands out from it within, weave and all. The image's top left
/// pixel is taken to be the flat ground between the pieces, which is not cloth.
void PaintOver(Image& image, const std::vector<engine::Vec4>& boxes);

/// Gives the cloth within the boxes a new colour and keeps its light and shade. The image's top left pixel is taken to
/// be the flat ground between the pieces, as in the package's textures.
void Recolour(Image& image, const std::vector<engine::Vec4>& boxes, engine::Color color);

/// Where the package lays its pieces out: the pixels of the flat ground between them, the top left pixel's colour
/// wherever it lies flat. Cloth of that colour has a weave, and is not ground.
std::vector<bool> GroundOf(const Image& image);
/// Gives the ground the colour of the nearest cloth, so that a coarse triangle or a small mip level that reaches a
/// little past the edge of a piece meets its cloth and not the ground.
void FillGround(Image& image, const std::vector<bool>& isGround);

/// Wears the cloth to rags, as the dead wear it: ground-in dirt, old blood soaked in and dried brown, and rips whose
/// frayed edges stand pale round the dark beneath. The same seed tears it the same way.
void Ravage(Image& image, int seed);

} // namespace bake::people
