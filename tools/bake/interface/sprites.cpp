/*
 * Draws SVG files and icons from an icon package into one sheet texture, and writes an index that
 * tells where each sprite lies. SheetBuilder first gathers rendered pictures in one list, then
 * Write sets the large ones apart as textures of their own, packs the rest in rows and stamps them
 * onto the sheet. Icons are rendered once under their package name, and the index finally renames
 * them to the names that the icon lists give them. The pictures must all be gathered before Write,
 * as the sheet's height and the texture coordinates depend on the whole set.
 */
#include "bake/interface/interface_plan.h"

#include "engine/canvas/sprite_sheet.h"
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Picture;
using engine::SpriteSheet;
using engine::Vec2;

const fs::path IconLists = "content/icons";
const fs::path DrawingFolder = "content/sprites";
const fs::path IconPackage = "node_modules/@iconify-json/game-icons/icons.json";

// An icon of 64 units is rendered at 128 pixels, and Stamp divides by this again, so the index
// holds sizes in units.
constexpr int PixelsPerUnit = 2;
constexpr int IconUnits = 64;
constexpr int SheetWidth = 2048;
/// Around each sprite, so that its neighbours stay out of the mipmaps in use.
constexpr int Gutter = 8;
/// A drawing of more pixels than this, such as a poster, is a texture of its own: the sheet, which every panel
/// keeps in memory, holds the icons and small drawings, and a big one costs memory only once it is shown.
constexpr int LargestOnTheSheet = 512 * 512;

// A rendered sprite that has no place yet. Name is its key in the index; for an icon it is the
// package's name until Write replaces it.
struct Drawing {
    std::string Name;
    Picture Pixels;
    float Border = 0;
    SpriteSheet::Middle Inside = SpriteSheet::Middle::Drawn;
};

/// A number among the attributes of the outermost element; 0 if it is absent.
float RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    // The leading space keeps "width" from matching inside "stroke-width". The match for width is
    // 8 characters long, the name's 5 and 3 more, so strtof starts at the first digit and stops at
    // the closing quote. An attribute found after the root's '>' belongs to an inner element and
    // counts as absent.
    const std::size_t at = svg.find(" " + name + "=\"", root);
    return at < svg.find('>', root) ? std::strtof(&svg[at + name.size() + 3], nullptr) : 0;
}

/// Clear pixels take the colour of the ink beside them, or filtering would give every edge a dark fringe.
void BleedColours(Picture& picture) {
    // Reading from a copy keeps freshly coloured pixels from spreading their colour further.
    const Picture source = picture;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            if (source.At(x, y)[3] > 0) continue;
            // The search covers 5 x 5 pixels, less at the borders, and takes the most opaque one.
            // Where all of them are clear the pixel becomes white.
            engine::Pixel strongest{255, 255, 255, 0};
            for (int nearY = std::max(y - 2, 0); nearY < std::min(y + 3, source.Height); ++nearY)
                for (int nearX = std::max(x - 2, 0); nearX < std::min(x + 3, source.Width); ++nearX)
                    if (source.At(nearX, nearY)[3] > strongest[3]) strongest = source.At(nearX, nearY);
            // Alpha stays 0, so the shape itself does not change.
            picture.At(x, y) = {strongest[0], strongest[1], strongest[2], 0};
        }
}

SpriteSheet::Middle MiddleOf(const std::string& svg) {
    // The whole text is searched, not just the root element, and hollow wins if both values occur.
    if (svg.find("data-middle=\"hollow\"") != svg.npos) return SpriteSheet::Middle::Hollow;
    return svg.find("data-middle=\"white\"") != svg.npos ? SpriteSheet::Middle::White : SpriteSheet::Middle::Drawn;
}

Drawing Render(const std::string& name, const std::string& svg) {
    const int width = engine::RoundToInt(RootAttribute(svg, "width") * PixelsPerUnit);
    const int height = engine::RoundToInt(RootAttribute(svg, "height") * PixelsPerUnit);
    // The widest sprite is 2048 - 16 = 2032 pixels, or 1016 units, so that with its gutters it
    // fits an empty row in Shelve. An absent width or height reads as 0 and is refused here too.
    if (width <= 0 || height <= 0 || width > SheetWidth - 2 * Gutter)
        throw std::runtime_error("the sprite " + name + " needs a width (up to 1000) and a height");
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream, width, height),
                                                                           SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here whether or not the drawing
    // succeeded.
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error("cannot draw the sprite " + name + ": " + IMG_GetError());

    Picture picture = Picture::Filled(surface->w, surface->h);
    // The surface has its own pixel format and row pitch; the conversion turns it into packed rows
    // of red, green, blue and alpha bytes.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), picture.Width * sizeof(engine::Pixel));
    BleedColours(picture);
    return {name, std::move(picture), RootAttribute(svg, "data-border"), MiddleOf(svg)};
}

std::string IconSvg(std::string body) {
    constexpr std::string_view Ink = "currentColor";
    // The loop ends because the replacement does not contain the searched word.
    for (std::size_t at; (at = body.find(Ink)) != body.npos;) body.replace(at, Ink.size(), "#fff");
    const std::string side = '"' + std::to_string(IconUnits) + '"';
    return "<svg width=" + side + " height=" + side + " viewBox=\"0 0 512 512\">" + body + "</svg>";
}

// The path below the folder without its extension: content/sprites/menu/arrow.svg becomes
// menu/arrow.
std::string NameOf(const fs::path& file, const fs::path& folder) {
    return file.lexically_relative(folder).replace_extension().string();
}

// One builder serves one sheet: Write removes and reorders the gathered drawings, and `_height` is
// never set back to 0.
class SheetBuilder {
public:
    void AddDrawings() {
        // The plain white sprite is a drawing like the others; with its gutters it takes a white
        // cell of 24 x 24 pixels.
        _drawings.push_back(
            {SpriteSheet::Plain, Picture::Filled(Gutter, Gutter, {255, 255, 255, 255}), 0, SpriteSheet::Middle::White});
        for (const fs::path& file : FilesIn(DrawingFolder, ".svg"))
            _drawings.push_back(Render(NameOf(file, DrawingFolder), ReadInput(file)));
    }

    void AddIcons() {
        const nlohmann::json package = nlohmann::json::parse(ReadInput(IconPackage)).at("icons");
        for (const fs::path& file : FilesIn(IconLists, ".json")) {
            // The last two arguments turn exceptions off and allow comments. Malformed text then
            // yields a discarded value, which is not an object, so the next line can report it
            // with the file's name.
            const nlohmann::json list = nlohmann::json::parse(ReadInput(file), nullptr, false, true);
            if (!list.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
            for (const auto& [name, icon] : list.items()) {
                // The type is tested first, as get would throw an error without the file's name.
                // The contains test also matters below: looking up an absent key in a const JSON
                // object is undefined.
                if (!icon.is_string() || !package.contains(icon.get<std::string>()))
                    throw std::runtime_error(file.string() + ": there is no icon " + icon.dump());
                const std::string source = icon;
                // Features that pick the same icon share its place on the sheet.
                if (std::ranges::find(_drawings, source, &Drawing::Name) == _drawings.end())
                    _drawings.push_back(Render(source, IconSvg(package[source].at("body"))));
                // An entry "heal": "health-potion" in content/icons/hud.json makes hud/heal stand
                // for health-potion.
                _iconSources[NameOf(file, IconLists) + "/" + name] = source;
            }
        }
    }

    void Write(const Output& output) {
        WriteLargeDrawings(output);
        // With falling heights, the first drawing of a row is its tallest and little space is
        // lost. The stable sort keeps equal heights in the order they were gathered, so the same
        // inputs give the same sheet.
        std::ranges::stable_sort(_drawings, std::greater(),
                                 [](const Drawing& drawing) { return drawing.Pixels.Height; });
        // Shelve sets `_height`, so it must run before the sheet is made. From here on `places`
        // and `_drawings` match by position and must not be reordered.
        const std::vector<glm::ivec2> places = Shelve();
        Picture sheet = Picture::Filled(SheetWidth, _height, {255, 255, 255, 0});
        SpriteSheet index;
        for (std::size_t at = 0; at < _drawings.size(); ++at)
            index.Entries[_drawings[at].Name] = Stamp(_drawings[at], places[at], sheet);
        // Several names may share a source, so the sources are erased in a second loop, after all
        // the copies are made.
        for (const auto& [name, source] : _iconSources) index.Entries[name] = index.Entries.at(source);
        for (const auto& [name, source] : _iconSources) index.Entries.erase(source);

        output.WriteRecord(SpriteSheet::File, index);
        if (!sheet.SavePng(output.PathOf(std::string("textures/") + SpriteSheet::TextureName + ".png")))
            throw std::runtime_error("cannot write the sprite sheet");
    }

private:
    /// Writes each large drawing as textures/NAME.png, which a sprite of that name shows whole, and takes it off the
    /// sheet.
    void WriteLargeDrawings(const Output& output) {
        // The predicate also writes the files; erase_if calls it once for each drawing.
        std::erase_if(_drawings, [&](const Drawing& drawing) {
            const Picture& pixels = drawing.Pixels;
            // A picture of exactly 512 x 512 still goes on the sheet. An icon has 128 x 128 =
            // 16384 pixels, far below the limit.
            if (pixels.Width * pixels.Height <= LargestOnTheSheet) return false;
            // A texture of its own gets no entry in the index, so there is nowhere to keep a
            // border or middle.
            if (drawing.Border > 0 || drawing.Inside != SpriteSheet::Middle::Drawn)
                throw std::runtime_error("the sprite " + drawing.Name + " is too large to have a border or middle");
            if (!pixels.SavePng(output.PathOf("textures/" + drawing.Name + ".png")))
                throw std::runtime_error("cannot write the sprite " + drawing.Name);
            return true;
        });
    }

    /// Rows from the top, for drawings sorted by falling height.
    std::vector<glm::ivec2> Shelve() {
        std::vector<glm::ivec2> places;
        glm::ivec2 pen(0);
        for (const Drawing& drawing : _drawings) {
            const glm::ivec2 cell = glm::ivec2(drawing.Pixels.Width, drawing.Pixels.Height) + 2 * Gutter;
            // A new row starts at the bottom of the rows so far. Icon cells are 128 + 16 = 144
            // pixels wide, so 14 fit in a row (2016 pixels) and the fifteenth starts the next one.
            if (pen.x + cell.x > SheetWidth) pen = {0, _height};
            // The pen marks the corner of the cell; the place is the corner of the picture inside
            // its gutter.
            places.push_back(pen + Gutter);
            pen.x += cell.x;
            _height = std::max(_height, pen.y + cell.y);
        }
        return places;
    }

    /// The drawing's edge pixels fill its gutter.
    static SpriteSheet::Entry Stamp(const Drawing& drawing, glm::ivec2 place, Picture& sheet) {
        const Picture& pixels = drawing.Pixels;
        // Clamping repeats the border pixels: column -8 reads column 0. The loops cover exactly
        // the cell that Shelve reserved, so neighbours are not touched.
        for (int y = -Gutter; y < pixels.Height + Gutter; ++y)
            for (int x = -Gutter; x < pixels.Width + Gutter; ++x)
                sheet.At(place.x + x, place.y + y) =
                    pixels.At(std::clamp(x, 0, pixels.Width - 1), std::clamp(y, 0, pixels.Height - 1));
        const Vec2 size(pixels.Width, pixels.Height);
        const Vec2 sheetSize(sheet.Width, sheet.Height);
        // The corners are in 0..1 of the sheet and leave the gutter out; the size goes back to
        // units, 128 pixels to 64.
        return {{Vec2(place) / sheetSize, (Vec2(place) + size) / sheetSize},
                size / Vec2(PixelsPerUnit),
                drawing.Border,
                drawing.Inside};
    }

    std::vector<Drawing> _drawings;
    // From a name such as LIST/NAME to the icon's name in the package.
    std::map<std::string, std::string> _iconSources;
    // The bottom of the lowest row so far in pixels, gutters included; after Shelve, the height of
    // the sheet.
    int _height = 0;
};

} // namespace

void PlanSprites(Plan& plan) {
    // The sprite sheet header is an input because the index is written as a SpriteSheet record.
    plan.push_back({.Name = "interface/sprites",
                    .Inputs = {IconLists, DrawingFolder, IconPackage, "tools/bake/interface/sprites.cpp",
                               "src/engine/canvas/sprite_sheet.h"},
                    .Run =
                        [](const Output& output) {
                            SheetBuilder builder;
                            builder.AddDrawings();
                            builder.AddIcons();
                            builder.Write(output);
                        },
                    .Cost = 2});
}

} // namespace bake
