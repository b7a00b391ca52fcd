/*
 * Holds the table of surfaces and the palette of named colours, and answers lookups in both. A
 * surface's place in the table is its layer number, which LayerOf works out from its address. The
 * data is constant, so the pointers and spans handed out stay valid while the program runs.
 */
#include "bake/surfaces/surfaces.h"

#include "engine/core/color.h"

#include <algorithm>

namespace bake {
namespace {

using engine::BlendMode;

// The alpha is dropped, as a tint has none.
engine::Vec3 Rgb(engine::Color color) { return {color.r, color.g, color.b}; }
engine::Vec3 Rgb(std::uint32_t hex) { return Rgb(engine::Color::Hex(hex)); }

const std::map<std::string_view, std::uint32_t> Palette = {
    {"olive", 0x6b7048}, {"moss", 0x4b5538},   {"khaki", 0xa3966d},  {"sand", 0xc9b891},   {"slate", 0x5a6773},
    {"navy", 0x364759},  {"teal", 0x4f7d7c},   {"sky", 0x8fb0c4},    {"oxide", 0x8f4f35},  {"brown", 0x664a35},
    {"white", 0xe9e7df}, {"cream", 0xd8d0b8},  {"silver", 0xb9bcbe}, {"grey", 0x87898a},   {"charcoal", 0x45484b},
    {"black", 0x26272a}, {"yellow", 0xe9b727}, {"orange", 0xd0742c}, {"red", 0xa83a30},    {"green", 0x55914f},
    {"blue", 0x40699c},  {"violet", 0x7c4fd0}, {"brass", 0xc7a356},  {"copper", 0xb8704a}, {"gunmetal", 0x55595f},
};

// The order is the numbering: inserting a row in the middle shifts the layer of each row after it.
// Rows that leave out the last fields are unpatterned and opaque.
const Surface Table[] = {
    {"plain", Rgb(0xe9e7df), 1},
    {"paint", Rgb(0x6b7048), 1.2f},
    {"steel", Rgb(0xa9adb0), 0.6f},
    {"rusty", Rgb(0xd8d8d8), 1.5f},
    {"plastic", Rgb(0x3a3c3f), 0.3f},
    {"rubber", Rgb(0x2e2f31), 0.15f},
    {"wood", Rgb(0xa07c55), 0.8f},
    {"planks", Rgb(0x9a8163), 1.4f, true},
    {"canvas", Rgb(0x7c7d58), 1.6f},
    {"cloth", Rgb(0xb0a178), 0.35f},
    {"leather", Rgb(0x664a35), 0.25f},
    {"paper", Rgb(0xb8966a), 0.6f},
    {"camo", Rgb(0xd0d0c8), 2},
    {"concrete", Rgb(0xaeaba2), 3},
    {"brick", Rgb(0xe0e0e0), 2, true},
    {"tiles", Rgb(0xd5dcd8), 1.6f, true},
    {"corrugated", Rgb(0x7d878c), 2.4f, true},
    {"tread", Rgb(0x8b8f92), 0.6f, true},
    {"grille", Rgb(0x55595f), 0.2f, true},
    {"hazard", Rgb(0xffffff), 0.8f, true},
    {"asphalt", Rgb(0x757574), 3},
    {"soil", Rgb(0x8c7a61), 3.5f},
    {"gravel", Rgb(0xa39d90), 1.8f},
    {"grass", Rgb(0x858a57), 2.5f},
    {"facade", Rgb(0xa09c94), 24, true},
    {"liquid", Rgb(0x39423f), 1.5f},
    {"glass", Rgb(0xb5cbd0), 1, false, BlendMode::Alpha},
    {"chainlink", Rgb(0x9a9d9e), 0.8f, true, BlendMode::Cutout},
    {"razorwire", Rgb(0x8a8c8c), 0.7f, true, BlendMode::Cutout},
    {"leaves", Rgb(0x74834a), 1, true, BlendMode::Cutout},
    {"weeds", Rgb(0x9a9a5e), 1, true, BlendMode::Cutout},
};

} // namespace

std::span<const Surface> Surfaces() { return Table; }

const Surface* FindSurface(std::string_view name) {
    const auto found = std::ranges::find(Table, name, &Surface::Name);
    // A name that is not in the table gives null, which the caller must check.
    return found == std::end(Table) ? nullptr : found;
}

// The argument must be an element of Table itself, as Surfaces and FindSurface give it; the
// address of a copy would yield a meaningless number. The result has room for 256 layers.
std::uint8_t LayerOf(const Surface& surface) { return &surface - Table; }

engine::MaterialData SurfaceMaterial(BlendMode blend) {
    return {.Blend = blend,
            .IsDoubleSided = blend == BlendMode::Cutout,
            .Textures = {{"_Surfaces", "surfaces"}, {"_Relief", "surfaces_relief"}}};
}

std::optional<engine::Vec3> FindTint(std::string_view name) {
    // Palette names are tried before the text is parsed as a colour; if both fail, the result is
    // empty.
    if (const auto named = Palette.find(name); named != Palette.end()) return Rgb(named->second);
    if (const auto color = engine::Color::Parse(name)) return Rgb(*color);
    return std::nullopt;
}

} // namespace bake
