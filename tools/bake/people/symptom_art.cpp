/*
 * Paints the symptom pictures and the sick looks of skin and eyes from code, with no source
 * images. A mark starts as a transparent square, and its painter lays soft blotches, strokes and
 * discs over it, from the widest and lowest layer to the smallest and topmost. Shapes vary through
 * noise and hashes with fixed seeds, so a picture comes out alike on every bake. One table joins
 * the name of a mark to its painter, and the list of kinds, the painting and the bake plan all
 * read it.
 */
#include "bake/people/symptom_art.h"

#include "bake/kit/image.h"
#include "bake/kit/noise.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>

namespace bake::people {
namespace {

using engine::Vec2;
using engine::Vec3;
using Pixel = Image::Pixel;

// The painters place things in pixels of a 256 square, so a new size would mean changing their
// numbers as well.
constexpr int Size = 256;
constexpr Vec2 Middle(Size / 2.0f);

// Splits 0xRRGGBB into channels of 0..1 with no other conversion: 0xff3040 gives about 1, 0.19,
// 0.25.
Pixel Rgb(std::uint32_t hex, float alpha = 1) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

/// Lays `color` over the image wherever `cover` (0..1 at a point of the picture, in pixels) says.
void Lay(Image& image, Pixel color, const std::function<float(Vec2)>& cover) {
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // The half moves the sample to the middle of the pixel.
            const float share = engine::Clamp01(cover(Vec2(x, y) + 0.5f)) * color.a;
            // Besides saving work, this keeps alpha above zero for the division below.
            if (share <= 0) continue;
            Pixel& pixel = image.At(x, y);
            const float alpha = share + pixel.a * (1 - share);
            // Colours are not premultiplied, so the new one is weighted by its part of the
            // resulting alpha. A share of 0.5 over a transparent pixel gives alpha 0.5 and the
            // pure new colour; the same again gives alpha 0.75 and two thirds of the newer colour.
            pixel = Pixel(glm::mix(Vec3(pixel), Vec3(color), share / alpha), alpha);
        }
}

/// A soft blotch of about `radius` pixels with a ragged edge.
std::function<float(Vec2)> Blotch(Vec2 center, float radius, int seed, float ragged = 0.35f) {
    // Captures by value, because the function outlives this call's arguments.
    return [=](Vec2 at) {
        const Vec2 offset = (at - center) / radius;
        const float edge = 1 + ragged * Fractal(at / float(Size), {6, 6}, 3, seed);
        // The bounds run downwards: cover is full within 0.7 of the edge and falls to zero at the
        // edge.
        return SmoothStep(edge, edge * 0.7f, engine::Length(offset));
    };
}

/// A stroke that wanders a little, drawn as short lines.
void Stroke(Image& image, Vec2 from, Vec2 to, float width, Pixel color, int seed, float wander = 6) {
    constexpr int Steps = 16;
    Vec2 previous = from;
    // The unit vector at right angles to the stroke. The two ends must differ, or there is no
    // direction to normalise.
    const Vec2 across = glm::normalize(Vec2(-(to - from).y, (to - from).x));
    for (int step = 1; step <= Steps; ++step) {
        const float t = float(step) / Steps;
        // Thickest at the middle, where the factor is 1, and down to 0.3 at the far end.
        const float taper = std::sin(t * engine::Pi) * 0.7f + 0.3f;
        // The offset depends on step and seed alone, so strokes with the same ends, seed and
        // wander follow the same path. The layered scratches rely on this to stay nested. The
        // default wander of 6 strays up to 3 pixels to either side.
        const Vec2 point = glm::mix(from, to, t) + across * ((Hash01(step, seed) - 0.5f) * wander);
        image.DrawLine(previous, point, width * taper, color, 1.5f);
        previous = point;
    }
}

void Scratches(Image& image, bool isPurulent) {
    const std::array<std::array<float, 4>, 4> strokes{
        {{58, 70, 190, 150}, {70, 100, 200, 178}, {52, 122, 170, 196}, {96, 64, 210, 126}}};
    if (isPurulent) Lay(image, Rgb(0xb0402c, 0.55f), Blotch(Middle, 110, 3, 0.25f));
    int seed = 11;
    for (const auto& stroke : strokes) {
        const Vec2 from(stroke[0], stroke[1]);
        const Vec2 to(stroke[2], stroke[3]);
        if (isPurulent) {
            // Three strokes along one path, wide to narrow, leave a rim of pus around a dark
            // groove.
            Stroke(image, from, to, 22, Rgb(0xd8c04a, 0.95f), seed);
            Stroke(image, from, to, 12, Rgb(0x6e1410), seed);
            Stroke(image, from, to, 5, Rgb(0x2a0806), seed);
        } else {
            // Clean lines with no swelling round them: a pale, scraped edge that shows on dark skin and on red cloth,
            // and a dark red groove that shows on light skin. Wide enough to stay lines when seen small.
            Stroke(image, from, to, 21, Rgb(0xffe2d6), seed);
            Stroke(image, from, to, 11, Rgb(0x9a1610), seed);
            Stroke(image, from, to, 3, Rgb(0x4a0604), seed);
        }
        // A seed for each scratch, so that the four do not wander in step.
        ++seed;
    }
}

void Bruise(Image& image, bool isNecrosis) {
    if (!isNecrosis) {
        // From the yellowed outside to the dark core, which sits a little off the middle.
        Lay(image, Rgb(0xb0a040, 0.45f), Blotch(Middle, 105, 5));
        Lay(image, Rgb(0x5a2a6a, 0.8f), Blotch(Middle, 80, 6));
        Lay(image, Rgb(0x301840, 0.75f), Blotch(Middle + Vec2(10, -6), 45, 7));
        return;
    }
    // A pale, pus-yellow rim and flakes of dead skin, which show on the darkest skin.
    Lay(image, Rgb(0xb8c050, 0.8f), Blotch(Middle, 118, 8));
    Lay(image, Rgb(0x4a1e4e, 0.9f), Blotch(Middle, 90, 9));
    Lay(image, Rgb(0x1a0e08), Blotch(Middle, 64, 10, 0.5f));
    // Cracks in the dead crust.
    Lay(image, Rgb(0x5a1a10), [](Vec2 at) {
        const CellSample cells = Cells(at / float(Size), 7, 12);
        // The two nearest cell points are equally far on a border between cells, so a small
        // difference draws a crack there. The limit of 60 pixels keeps the cracks within the
        // crust.
        return engine::Length(at - Middle) < 60 ? SmoothStep(0.06f, 0.0f, cells.Second - cells.Nearest) : 0.0f;
    });
    for (int flake = 0; flake < 12; ++flake) {
        const float angle = 2 * engine::Pi * Hash01(flake, 1, 26);
        // Flakes lie 40 to 75 pixels out, around the edge of the crust.
        const Vec2 at = Middle + Vec2(std::cos(angle), std::sin(angle)) * (40 + 35 * Hash01(flake, 2, 26));
        image.DrawDisc(at, 5 + 5 * Hash01(flake, 3, 26), Rgb(0xd8d0c0, 0.9f), 2);
    }
}

void Bite(Image& image) {
    // Swollen, angry skin all round, brighter than any skin's own colour.
    Lay(image, Rgb(0xe06048, 0.75f), Blotch(Middle, 114, 13));
    Lay(image, Rgb(0x7a4a80, 0.5f), Blotch(Middle, 78, 14));
    for (int row = 0; row < 2; ++row)
        for (int tooth = 0; tooth < 7; ++tooth) {
            // Seven teeth from 27 to 153 degrees, which leaves the corners of the mouth open
            // between the two arcs.
            const float angle = engine::Pi * (0.15f + 0.7f * float(tooth) / 6);
            const Vec2 along(std::cos(angle), std::sin(angle) * (row == 0 ? -1.0f : 1.0f));
            // Rows are pushed 8 pixels apart from the middle: the middle tooth of the first lands
            // at y = 68, that of the second at y = 188.
            const Vec2 at = Middle + Vec2(along.x * 70, along.y * 52 + (row == 0 ? -8.0f : 8.0f));
            image.DrawDisc(at, 11, Rgb(0x3a0604), 2);
            image.DrawDisc(at, 5, Rgb(0x8a1410), 1.5f);
        }
    Lay(image, Rgb(0x5a0a08, 0.85f), Blotch(Middle, 34, 15, 0.6f));
}

void Spot(Image& image, bool isBlisters) {
    Lay(image, Rgb(0xc8382c, isBlisters ? 0.75f : 0.62f), Blotch(Middle, 92, 16));
    Lay(image, Rgb(0x8a1a14, 0.5f), Blotch(Middle, 52, 17));
    if (!isBlisters) {
        for (int dot = 0; dot < 26; ++dot) {
            // Hashes 1, 2 and 3 of a dot give its x, y and radius; centres stay within 75 pixels
            // of the middle on either axis.
            const Vec2 at = Middle + Vec2(Hash01(dot, 1, 18) - 0.5f, Hash01(dot, 2, 18) - 0.5f) * 150.0f;
            image.DrawDisc(at, 4 + 4 * Hash01(dot, 3, 18), Rgb(0x9a1c18, 0.8f), 2);
        }
        return;
    }
    for (int blister = 0; blister < 9; ++blister) {
        const Vec2 at = Middle + Vec2(Hash01(blister, 1, 19) - 0.5f, Hash01(blister, 2, 19) - 0.5f) * 140.0f;
        const float radius = 13 + 10 * Hash01(blister, 3, 19);
        // Dark rim, then the filling, then a highlight towards the upper left. A radius of 20 puts
        // the highlight 6 pixels up and left, with a radius of 7.
        image.DrawDisc(at, radius + 5, Rgb(0x7a1010, 0.9f), 2);
        image.DrawDisc(at, radius, Rgb(0xe8dca0), 2);
        image.DrawDisc(at - Vec2(radius * 0.3f), radius * 0.35f, Rgb(0xfff8e0), 2);
    }
}

void Lips(Image& image, bool isBloody) {
    // The mouth lies across the middle; the picture is wider than the lips so that it can be placed loosely.
    const auto lips = [](Vec2 at) {
        const Vec2 offset = (at - Middle) / Vec2(96, 30);
        return SmoothStep(1.0f, 0.8f, engine::Length(offset));
    };
    Lay(image, Rgb(0xb8282a, isBloody ? 0.9f : 0.7f), lips);
    // The places depend on the index alone, so the first four sores are the same in both variants.
    for (int sore = 0; sore < (isBloody ? 7 : 4); ++sore) {
        const Vec2 at = Middle + Vec2((Hash01(sore, 1, 20) - 0.5f) * 170, (Hash01(sore, 2, 20) - 0.5f) * 44);
        image.DrawDisc(at, 6, Rgb(0x6a0a0a), 2);
    }
    if (!isBloody) return;
    Lay(image, Rgb(0x5a0604, 0.85f), Blotch(Middle + Vec2(-30, 20), 40, 21, 0.6f));
    for (int drip = 0; drip < 4; ++drip) {
        // Each drip has its own column, 80 to 90 for the first and 170 to 180 for the last, so
        // they cannot start at the same place. They run down from the lower lip to between y = 180
        // and y = 240.
        const float x = 80 + 30 * float(drip) + 10 * Hash01(drip, 4, 22);
        Stroke(image, {x, 140}, {x + 4, 180 + 60 * Hash01(drip, 5, 22)}, 10, Rgb(0x6a0806, 0.95f), 30 + drip, 2);
    }
}

/// Marks that only ultraviolet light shows: bright, so that they glow.
void UvSpot(Image& image, std::uint32_t color, bool isDanger) {
    Lay(image, Rgb(color, 0.5f), Blotch(Middle, 110, 23));
    Lay(image, Rgb(color, 0.95f), Blotch(Middle, isDanger ? 80 : 60, 24));
    if (isDanger)
        for (int dot = 0; dot < 14; ++dot) {
            // Centres lie between 28 and 228, so discs of radius 9 stay whole inside the picture.
            const Vec2 at = Middle + Vec2(Hash01(dot, 1, 25) - 0.5f, Hash01(dot, 2, 25) - 0.5f) * 200.0f;
            image.DrawDisc(at, 9, Rgb(color), 2);
        }
}

void UvVeins(Image& image, std::uint32_t color, bool isDanger) {
    // A std::function, so that the lambda can call itself through the reference it captures; it is
    // not used after this method returns.
    std::function<void(Vec2, float, float, int)> branch = [&](Vec2 from, float angle, float length, int depth) {
        const Vec2 to = from + Vec2(std::cos(angle), std::sin(angle)) * length;
        // Width grows with the depth still to go: at danger the trunk is 27 wide and the tips 9.
        Stroke(image, from, to, (isDanger ? 9.0f : 6.0f) * (1 + 0.5f * depth), Rgb(color), depth * 7 + int(length), 5);
        // Ends the recursion. Depth 3 draws 15 strokes, depth 4 draws 31.
        if (depth == 0) return;
        branch(to, angle - 0.5f, length * 0.7f, depth - 1);
        branch(to, angle + 0.45f, length * 0.65f, depth - 1);
    };
    // Starts near the bottom edge and grows upwards, since y runs down the picture.
    branch({128, 240}, -engine::Pi / 2, 70, isDanger ? 4 : 3);
}

void Fingerprints(Image& image) {
    for (int print = 0; print < 3; ++print) {
        const Vec2 center(70 + 60 * print, 100 + 40 * (print % 2));
        Lay(image, Rgb(0xb8ff40), [&](Vec2 at) {
            const Vec2 offset = (at - center) / Vec2(34, 46);
            const float radius = engine::Length(offset);
            if (radius > 1) return 0.0f;
            // About six or seven ridges from the centre to the rim; the term in x keeps them from
            // being perfectly concentric.
            const float ridge = std::sin(radius * 42 + offset.x * 3);
            return SmoothStep(0.4f, 0.9f, ridge) * SmoothStep(1.0f, 0.85f, radius);
        });
    }
}

using Painter = std::function<void(Image&)>;

// The names serve as look-up keys and as file names, so they must be unique, and renaming one
// renames its texture.
std::vector<std::pair<std::string, Painter>> Marks() {
    return {
        {"Suspicious_SmallRedLips", [](Image& i) { Lips(i, false); }},
        {"Danger_BloodyLips", [](Image& i) { Lips(i, true); }},
        {"Suspicious_Scratches", [](Image& i) { Scratches(i, false); }},
        {"Danger_PurulentScratches", [](Image& i) { Scratches(i, true); }},
        {"Suspicious_Bruises", [](Image& i) { Bruise(i, false); }},
        {"Danger_Necrosis", [](Image& i) { Bruise(i, true); }},
        {"Danger_Bite", Bite},
        {"Suspicious_RedSkinSpot", [](Image& i) { Spot(i, false); }},
        {"Danger_Blisters", [](Image& i) { Spot(i, true); }},
        {"Suspicious_UV_YellowSpot", [](Image& i) { UvSpot(i, 0xf0e030, false); }},
        {"Danger_UV_RedSpot", [](Image& i) { UvSpot(i, 0xff3040, true); }},
        {"Suspicious_UV_YellowVeins", [](Image& i) { UvVeins(i, 0xf0e030, false); }},
        {"Danger_UV_RedVeins", [](Image& i) { UvVeins(i, 0xff3040, true); }},
        {"Suspicious_UV_Scratches",
         [](Image& i) {
             for (int line = 0; line < 4; ++line)
                 Stroke(i, {50.0f + 15 * line, 60.0f + 30 * line}, {200.0f + 5 * line, 120.0f + 28 * line}, 10,
                        Rgb(0xf0e030), 40 + line);
         }},
        {"Danger_UV_PurulentScratches",
         [](Image& i) {
             for (int line = 0; line < 4; ++line) {
                 // The same ends and seeds as the milder scratches above, so both variants share
                 // their paths.
                 const Vec2 from(50.0f + 15 * line, 60.0f + 30 * line);
                 const Vec2 to(200.0f + 5 * line, 120.0f + 28 * line);
                 Stroke(i, from, to, 20, Rgb(0xff3040, 0.9f), 40 + line);
                 Stroke(i, from, to, 7, Rgb(0xffe040), 40 + line);
             }
         }},
        {"Danger_UV_VirusFingerprints", Fingerprints},
    };
}

/// What a sick skin lays over a person's own, in the body's texture space: pale and grey, or green and veined.
Image SkinLook(std::string_view look) {
    // Fully transparent, so a small picture is enough. Looks other than "healthy" and "green" are
    // painted pale.
    if (look == "healthy") return Image(8, 8, Pixel(1, 1, 1, 0));
    const bool isGreen = look == "green";
    return Image::Generate(512, 512, [&](Vec2 uv) {
        const float mottle = Fractal(uv, {24, 24}, 4, isGreen ? 31 : 32) * 0.5f + 0.5f;
        if (!isGreen) return Pixel(Vec3(0.95f, 0.93f, 0.86f) * (0.94f + 0.1f * mottle), 0.68f);
        const CellSample veins = Cells(uv, 18, 33);
        // Halved, so even the middle of a vein is only half way to the dark green, at an alpha of
        // 0.77.
        const float vein = SmoothStep(0.05f, 0.0f, veins.Second - veins.Nearest) * 0.5f;
        const Vec3 green = glm::mix(Vec3(0.55f, 0.68f, 0.40f), Vec3(0.32f, 0.36f, 0.30f), vein);
        return Pixel(green * (0.9f + 0.2f * mottle), 0.62f + vein * 0.3f);
    });
}

/// The same for the eyes, in their texture: the whites turn yellow, or red and veined, around the irises.
Image EyeLook(std::string_view look) {
    if (look == "healthy") return Image(8, 8, Pixel(1, 1, 1, 0));
    const bool isRed = look == "red";
    // Where the package's eye texture has its two irises, and how large they and the eyeballs are.
    const std::array<Vec2, 2> irises{{{150.0f / 512, 360.0f / 512}, {360.0f / 512, 150.0f / 512}}};
    return Image::Generate(256, 256, [&](Vec2 uv) {
        float nearest = 1;
        for (const Vec2 iris : irises) nearest = std::min(nearest, engine::Length(uv - iris));
        // A ring around the nearer iris: zero up to 0.115, full from 0.13 to 0.26, and gone at
        // 0.3. The iris itself thus keeps its own colour. Distances are fractions of the texture,
        // so they do not depend on its size in pixels.
        const float white = SmoothStep(0.115f, 0.13f, nearest) * SmoothStep(0.3f, 0.26f, nearest);
        if (!isRed) return Pixel(0.96f, 0.8f, 0.12f, white * 0.95f);
        const CellSample veins = Cells(uv, 14, 34);
        const float vein = SmoothStep(0.04f, 0.0f, veins.Second - veins.Nearest);
        const Vec3 red = glm::mix(Vec3(0.9f, 0.2f, 0.16f), Vec3(0.55f, 0.02f, 0.02f), vein);
        return Pixel(red, white * (0.9f + 0.1f * vein));
    });
}

} // namespace

std::vector<std::string> SymptomMarkKinds() {
    std::vector<std::string> kinds;
    for (const auto& [kind, painter] : Marks()) kinds.push_back(kind);
    return kinds;
}

Image PaintSymptomMark(std::string_view kind) {
    for (const auto& [name, painter] : Marks())
        if (name == kind) {
            // Must be Size by Size, because Lay visits that many pixels whatever the image.
            Image image(Size, Size, Pixel(0));
            painter(image);
            return image;
        }
    // An unknown kind stops with an error instead of giving an empty picture.
    throw std::runtime_error(fmt::format("no mark is painted for the symptom {}", kind));
}

void PlanSymptomArt(Plan& plan) {
    // The code that decides how the pictures look stands as their input, as there are no image
    // files to name.
    const std::vector<fs::path> source{"tools/bake/people/symptom_art.cpp", "tools/bake/kit/image.cpp",
                                       "tools/bake/kit/noise.cpp"};
    // Only adds steps to the plan; painting waits until Run is called. The lambdas therefore copy
    // the name, since the loop variable is gone by then.
    for (const std::string& kind : SymptomMarkKinds())
        plan.push_back({.Name = "textures/symptoms/" + kind, .Inputs = source, .Run = [kind](const Output& output) {
                            output.Write("textures/symptoms/" + kind + ".png", PaintSymptomMark(kind).ToPng());
                        }});
    // Held as a std::string, because two string literals could not be joined with + below.
    for (const std::string look : {"healthy", "pale", "green"})
        plan.push_back(
            {.Name = "textures/people/looks/skin_" + look, .Inputs = source, .Run = [look](const Output& output) {
                 output.Write("textures/people/looks/skin_" + look + ".png", SkinLook(look).ToPng());
             }});
    for (const std::string look : {"healthy", "yellow", "red"})
        plan.push_back(
            {.Name = "textures/people/looks/eyes_" + look, .Inputs = source, .Run = [look](const Output& output) {
                 output.Write("textures/people/looks/eyes_" + look + ".png", EyeLook(look).ToPng());
             }});
}

} // namespace bake::people
