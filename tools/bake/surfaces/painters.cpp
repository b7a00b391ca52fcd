/*
 * Computes the look of a surface at one point of its tile: colour, height, roughness, metalness
 * and opacity. PainterOf finds the function for a surface's name, and that function layers noise,
 * cell patterns and line distances over uv. The painters keep no state and use fixed seeds, so
 * points can be painted in any order. Some build on others: Planks on Wood, Camo on Canvas,
 * Corrugated and Hazard on Paint, so a change to the base shows in those too. Counts of cells and
 * lines are whole numbers so that a tile's opposite edges meet.
 */
#include "bake/surfaces/painters.h"

#include "bake/kit/noise.h"

#include <cmath>
#include <map>

namespace bake {
namespace {

using engine::Lerp;
using engine::Pi;
using engine::Vec2;
using engine::Vec3;

const Vec3 RustColor(0.62f, 0.40f, 0.27f);

float Blotches(Vec2 uv, int cells, int seed) { return Fractal(uv, {cells, cells}, 5, seed, 0.6f); }
float Specks(Vec2 uv, int cells, int seed) { return Noise(uv, {cells, cells}, seed); }
/// What rain leaves on a wall, 0..1.
float Streaks(Vec2 uv, int seed) {
    // Twenty cells across but only one down stretch the noise into vertical runs, and the coarse
    // specks vary their strength.
    return SmoothStep(0, 0.9f, Fractal(uv, {20, 1}, 3, seed, 0.7f) * 0.8f + Specks(uv, 3, seed) * 0.6f);
}
/// Thin wandering lines that come and go, 0..1.
float Cracks(Vec2 uv, int cells, int seed) {
    // The two nearest cell points are equally far away on a border between cells, so the cracks
    // follow those borders. Shifting uv by the blotches makes them wander.
    const CellSample cell = Cells(uv + Vec2(Blotches(uv, 8, seed), Blotches(uv, 8, seed + 1)) * 0.018f, cells, seed);
    // Edges given in falling order turn the step round: with 3 cells it is 1 on the border and 0
    // from a difference of 0.012 on. The second factor interrupts the lines.
    return SmoothStep(0.004f * cells, 0, cell.Second - cell.Nearest) * SmoothStep(0, 0.4f, Specks(uv, 3, seed));
}
float Scratches(Vec2 uv, int seed) {
    // Each noise is long and thin in slanted coordinates, and the two slant opposite ways. The
    // slants move by whole tiles at the edges, so the scratches still wrap.
    const float lines =
        std::max(Noise({uv.x + uv.y, uv.y}, {110, 5}, seed), Noise({uv.x, uv.y - uv.x}, {6, 120}, seed));
    return SmoothStep(0.6f, 0.85f, lines) * SmoothStep(0, 0.5f, Specks(uv, 4, seed));
}
/// The distance to the nearest of `count` evenly spaced lines, in spacings.
float ToLine(float coordinate, float count) { return std::abs(engine::Repeat(coordinate * count + 0.5f, 1) - 0.5f); }

Texel Plain(Vec2) { return {.Roughness = 0.5f}; }

Texel Paint(Vec2 uv) {
    // Only the top of the noise chips the coat: nothing below 0.82, fully from 0.9.
    const float fading = Blotches(uv, 3, 1), chips = SmoothStep(0.82f, 0.9f, Fractal(uv, {9, 9}, 5, 2, 0.75f));
    const Vec3 coat(0.92f + 0.05f * fading - 0.07f * Streaks(uv, 3) + 0.07f * Scratches(uv, 4));
    // The values follow Texel's order: colour, height, roughness. A full chip is 80% rust, lies
    // 0.5 lower and is 0.3 rougher than the coat around it.
    return {Lerp(coat, RustColor, chips * 0.8f), fading * 0.8f - chips * 0.5f, 0.55f + 0.12f * fading + 0.3f * chips};
}

Texel Steel(Vec2 uv) {
    // Cells of 3 by 120 draw the noise out along x, which gives the brushed grain.
    const float brushing = Fractal(uv, {3, 120}, 2, 5), smudges = Blotches(uv, 4, 6), scratches = Scratches(uv, 7);
    return {Vec3(0.9f + 0.025f * brushing + 0.05f * smudges + 0.08f * scratches), -0.2f * scratches,
            0.4f - 0.1f * smudges, 0.85f};
}

Texel Rusty(Vec2 uv) {
    const float patches = Blotches(uv, 4, 8), pits = Fractal(uv, {50, 50}, 3, 9, 0.8f);
    // The browns are painted here, so the surface's default tint is a light grey that barely
    // shifts them.
    const Vec3 color = Lerp(Vec3(0.33f, 0.26f, 0.23f), Vec3(0.62f, 0.39f, 0.25f), 0.5f + 0.6f * patches + 0.25f * pits);
    return {color, pits * 0.7f + patches, 0.85f, 0.15f};
}

Texel Plastic(Vec2 uv) {
    // The coat stays close to white, since the tint gives plastic its colour.
    const float smudges = Blotches(uv, 3, 10);
    return {Vec3(0.94f + 0.025f * smudges + 0.05f * Scratches(uv, 11)), Specks(uv, 150, 12) * 0.3f,
            0.45f + 0.08f * smudges};
}

Texel Rubber(Vec2 uv) {
    // Lines on both diagonals cut the face into diamonds. The distance is 0 in a groove and at
    // most 0.5 between them, so the height peaks at 3 thousandths of the tile.
    const float knurl = std::min(ToLine(uv.x + uv.y, 32), ToLine(uv.x - uv.y, 32));
    return {Vec3(0.85f + 0.25f * knurl + 0.05f * Blotches(uv, 3, 13)), knurl * 6, 0.8f};
}

Texel Wood(Vec2 uv) {
    // The rings are 18 lines along x, bent by up to a few hundredths of a tile by coarse noise.
    const float rings = ToLine(uv.y + Fractal(uv, {2, 4}, 3, 14) * 0.05f, 18), fibres = Fractal(uv, {5, 130}, 2, 15);
    const float tone = 0.8f + 0.2f * SmoothStep(0, 0.4f, rings) * 0.7f + 0.07f * fibres + 0.06f * Blotches(uv, 2, 16);
    // Squaring lowers green and blue more than red, so dark grain turns warmer: a tone of 1 stays
    // white, while 0.8 gives 0.8, 0.752 and 0.72.
    return {Vec3(tone, tone * tone * 0.3f + tone * 0.7f, tone * tone * 0.5f + tone * 0.5f), fibres * 0.4f + rings,
            0.68f};
}

Texel Planks(Vec2 uv) {
    constexpr int Boards = 8;
    // One random number for each board shifts its end joint and its grain and sets its shade. At
    // uv.y 0.3 the product is 2.4, which is board 2.
    const float board = Hash01(static_cast<int>(uv.y * Boards), 0, 17);
    const float joint = ToLine(uv.x + board, 1);
    const float gap = std::max(SmoothStep(0.05f, 0.015f, ToLine(uv.y, Boards)), SmoothStep(0.004f, 0.001f, joint));
    // Both distances are symmetric, so each end joint gets four nails, two on either side.
    // Dividing by Boards turns board spacings into tile widths, without which the nails would be
    // ovals.
    const float nail = SmoothStep(0.005f, 0.003f, std::hypot(joint - 0.02f, (ToLine(uv.y, Boards) - 0.28f) / Boards));
    // The shift gives neighbouring boards different grain, so it does not run on across a gap.
    Texel texel = Wood(uv + board * 3);
    texel.Color *= (0.82f + 0.2f * board) * (1 - 0.65f * gap) * (1 - 0.6f * nail) * (1 - 0.12f * Streaks(uv, 18));
    texel.Height -= gap * 4;
    texel.Roughness = 0.85f;
    return texel;
}

Texel Canvas(Vec2 uv) {
    const float folds = Fractal(uv + Specks(uv, 2, 19) * 0.06f, {7, 2}, 3, 20, 0.45f);
    // There is one seam to a tile, on its left and right edge, where half of it lies on either
    // side.
    const float seam = SmoothStep(0.012f, 0.004f, ToLine(uv.x, 1)), weave = Specks(uv, 230, 21);
    // The folds carry most of the height; the weave adds only fine relief.
    return {Vec3(0.9f + 0.05f * Blotches(uv, 3, 22) + 0.035f * weave - 0.1f * Streaks(uv, 23) - 0.12f * seam),
            folds * 11 + weave * 0.2f + seam * 1.5f, 0.92f};
}

Texel Cloth(Vec2 uv) {
    // 128 half waves are 64 whole ones. The number must stay even, or the sign would flip from one
    // tile to the next.
    const float weave = std::sin(uv.x * Pi * 128) * std::sin(uv.y * Pi * 128);
    const float threads = Noise(uv, {128, 8}, 24) + Noise(uv, {8, 128}, 25);
    return {Vec3(0.88f + 0.05f * weave + 0.045f * threads + 0.05f * Blotches(uv, 2, 26)),
            weave + Specks(uv, 3, 27) * 18, 0.95f};
}

Texel Leather(Vec2 uv) {
    const CellSample cell = Cells(uv, 70, 28);
    // The difference falls to 0 on the borders between cells, which become the creases around each
    // grain.
    const float grain = SmoothStep(0, 0.3f, cell.Second - cell.Nearest), rubbing = Blotches(uv, 3, 29);
    return {Vec3(0.82f + 0.08f * grain + 0.09f * rubbing), grain * 0.8f + rubbing * 2, 0.55f - 0.1f * rubbing};
}

Texel Paper(Vec2 uv) {
    const float creases = Blotches(uv, 3, 30);
    // Taking the absolute value makes a sharp valley wherever the noise crosses zero, like a fold
    // in the sheet.
    return {Vec3(0.94f + 0.03f * creases + 0.02f * Specks(uv, 200, 31)), std::abs(creases) * 2, 0.88f};
}

Texel Camo(Vec2 uv) {
    Texel texel = Canvas(uv);
    Vec3 color(0.52f, 0.55f, 0.38f);
    const Vec3 patches[] = {{0.7f, 0.64f, 0.47f}, {0.42f, 0.34f, 0.26f}, {0.25f, 0.29f, 0.22f}};
    // Later patches cover earlier ones, and the narrow step from 0.24 to 0.28 keeps their edges
    // crisp.
    for (int patch = 0; patch < 3; ++patch)
        color = Lerp(color, patches[patch], SmoothStep(0.24f, 0.28f, Fractal(uv, {4, 6}, 3, 32 + patch, 0.4f)));
    // Multiplying keeps the canvas's weave, seam and streaks visible through the pattern.
    texel.Color *= color;
    return texel;
}

Texel Concrete(Vec2 uv) {
    const float stains = Blotches(uv, 3, 35), sand = Fractal(uv, {110, 110}, 2, 36, 0.9f), cracks = Cracks(uv, 3, 37);
    // A pore is a small dot around a cell's point, full within 0.06 and gone at 0.16. The specks
    // leave some areas without any.
    const float pores = SmoothStep(0.16f, 0.06f, Cells(uv, 60, 38).Nearest) * SmoothStep(0, 0.5f, Specks(uv, 7, 39));
    const float tone = 0.88f + 0.085f * stains + 0.035f * sand - 0.1f * Streaks(uv, 40) - 0.25f * cracks - 0.3f * pores;
    return {Vec3(tone, tone, tone - 0.015f * Specks(uv, 2, 41)), stains * 0.8f + sand * 0.25f - cracks - pores, 0.9f};
}

Texel Brick(Vec2 uv) {
    constexpr int Courses = 24, PerCourse = 8;
    const int course = static_cast<int>(uv.y * Courses);
    // Every other course moves by half a brick, 1/16 of the tile. The number of courses must be
    // even for the bond to continue into the tile above.
    const float along = uv.x + course % 2 * 0.5f / PerCourse, grit = Fractal(uv, {80, 80}, 2, 42);
    // Dividing by the counts turns both distances into tile widths, so upright and level joints
    // are equally wide.
    const float edge = std::min(ToLine(uv.y, Courses) / Courses, ToLine(along, PerCourse) / PerCourse);
    const float face = SmoothStep(0.002f, 0.005f, edge + grit * 0.001f);
    // In a shifted course, along runs past 1 and the last half brick would be number 8. The modulo
    // makes it 0, so the two halves at the tile's edges share one colour.
    const Vec3 clay = Lerp(Vec3(0.5f, 0.33f, 0.27f), Vec3(0.7f, 0.49f, 0.38f),
                           Hash01(static_cast<int>(along * PerCourse) % PerCourse, course, 43));
    const float soot = 0.95f + 0.06f * grit + 0.1f * Blotches(uv, 3, 44) - 0.15f * Streaks(uv, 45);
    return {Lerp(Vec3(0.66f, 0.63f, 0.58f), clay, face) * soot, face * 2.5f + grit * 0.4f, 0.9f};
}

Texel Tiles(Vec2 uv) {
    constexpr int Across = 6;
    // Taking the smaller distance draws the grout along both directions: 0 in the grout, 1 on the
    // tile's face.
    const float face = SmoothStep(0.008f, 0.025f, std::min(ToLine(uv.x, Across), ToLine(uv.y, Across)));
    const float glaze = 0.91f + 0.06f * Hash01(uv.x * Across, uv.y * Across, 46) + 0.04f * Blotches(uv, 3, 47);
    // The same face value blends colour, height and roughness, from rough grout at 0.9 to glaze at
    // 0.3.
    return {Vec3(Lerp(0.55f, glaze, face) - 0.2f * Cracks(uv, 3, 48)), face * 1.5f, Lerp(0.9f, 0.3f, face)};
}

Texel Corrugated(Vec2 uv) {
    const float rib = SmoothStep(0.13f, 0.37f, ToLine(uv.x, 12));
    const float rust = SmoothStep(0.45f, 1.3f, Streaks(uv, 49) * 0.7f + Blotches(uv, 5, 50) * 0.7f);
    // Doubling uv makes the paint's detail finer; a whole factor keeps it tiling.
    Texel texel = Paint(uv * 2.0f);
    texel.Color = Lerp(texel.Color * (0.86f + 0.14f * rib), RustColor, rust * 0.8f);
    // The ribs dominate the relief: 13 thousandths of a 2.4 m tile are about 31 mm.
    texel.Height = texel.Height * 0.4f + rib * 13;
    texel.Roughness += rust * 0.3f;
    return texel;
}

Texel Tread(Vec2 uv) {
    const Vec2 cell = glm::floor(uv * 12.0f), within = uv * 12.0f - cell - 0.5f;
    // The studs lean alternately like a chequerboard, which wraps because 12 is even.
    const float lean = static_cast<int>(cell.x + cell.y) % 2 ? 1 : -1;
    // The stud is an ellipse along one diagonal of its cell. Its tip lies 0.375 from the centre on
    // each axis, so it stays inside the cell's half width of 0.5.
    const float stud =
        SmoothStep(1, 0.6f, std::hypot((within.x + within.y * lean) / 0.75f, (within.x - within.y * lean) / 0.2f));
    const float grime = Blotches(uv, 3, 51);
    return {Vec3(0.78f + 0.2f * stud + 0.08f * grime), stud * 4, 0.55f - 0.15f * stud - 0.1f * grime, 0.7f};
}

Texel Grille(Vec2 uv) {
    // A slat is solid up to 0.55 of its spacing and fully open from 0.65 to 0.95. The opening is
    // painted dark and sunk by 10; it is not transparent.
    const float slat = engine::Repeat(uv.y * 8, 1),
                isOpen = SmoothStep(0.55f, 0.65f, slat) * SmoothStep(1, 0.95f, slat);
    return {Vec3(0.95f - 0.75f * isOpen), -isOpen * 10, 0.55f + 0.4f * isOpen, 0.3f};
}

Texel Hazard(Vec2 uv) {
    Texel texel = Paint(uv);
    // The distance runs from 0 to 0.5, so a step around 0.25 makes the dark and yellow stripes
    // equally wide.
    const float stripe = SmoothStep(0.24f, 0.26f, ToLine(uv.x + uv.y, 2));
    const float scuffs = SmoothStep(0.45f, 0.8f, Fractal(uv, {6, 6}, 5, 52, 0.8f));
    texel.Color *= Lerp(Lerp(Vec3(0.16f), Vec3(0.93f, 0.73f, 0.17f), stripe), Vec3(0.45f), scuffs * 0.7f);
    return texel;
}

Texel Asphalt(Vec2 uv) {
    // The cracks darken the colour and lower the surface, while the fine chips supply the grain
    // between them.
    const float chips = Fractal(uv, {130, 130}, 2, 53, 1), patches = Blotches(uv, 3, 54), cracks = Cracks(uv, 4, 55);
    return {Vec3(0.8f + 0.11f * chips + 0.06f * patches - 0.36f * cracks), chips * 0.45f - cracks * 2, 0.82f};
}

Texel Soil(Vec2 uv) {
    const float clods = Fractal(uv, {6, 6}, 6, 56, 0.72f);
    const CellSample stone = Cells(uv, 46, 57);
    // The cell's Id shrinks its pebble: at 0 it fades out between 0.15 and 0.3 from the point, at
    // 0.2 between 0.05 and 0.2, and from 0.6 on there is none.
    const float pebble = SmoothStep(0.3f, 0.15f, stone.Nearest + stone.Id * 0.5f);
    const Vec3 earth(0.83f + 0.1f * clods + 0.05f * Specks(uv, 210, 58));
    return {Lerp(earth, Vec3(0.92f, 0.96f, 1), pebble), clods * 2 + pebble * 2, 0.95f};
}

Texel Gravel(Vec2 uv) {
    const CellSample stone = Cells(uv + Specks(uv, 30, 59) * 0.004f, 52, 60);
    const float top = SmoothStep(0, 0.35f, stone.Second - stone.Nearest);
    const Vec3 color = Lerp(Vec3(0.74f, 0.75f, 0.77f), Vec3(1, 0.97f, 0.92f), stone.Id);
    // Id also picks the stone's colour and its height, from 1.2 to 3.2 as Id goes from 0 to 1.
    return {color * (0.68f + 0.3f * top + 0.05f * Blotches(uv, 3, 61)), top * (1.2f + 2 * stone.Id), 0.9f};
}

Texel Grass(Vec2 uv) {
    const Vec2 combed = uv + Vec2(Specks(uv, 14, 62), Specks(uv, 14, 63)) * 0.02f;
    // Two sets of long, narrow cells cross each other, and the larger value wins, so blades seem
    // to lie over one another.
    const float blades = std::max(Noise(combed, {200, 36}, 64), Noise(combed, {40, 190}, 65));
    const float dryness = Blotches(uv, 4, 66);
    return {Lerp(Vec3(0.7f, 0.84f, 0.66f), Vec3(1, 0.93f, 0.85f), 0.5f + 0.6f * dryness) * (0.82f + 0.3f * blades),
            blades * 1.4f + dryness * 2, 0.95f};
}

/// Eight storeys of a gutted block of flats.
Texel Facade(Vec2 uv) {
    constexpr int Across = 8;
    const float fate = Hash01(uv.x * Across, uv.y * Across, 67), stains = Blotches(uv, 4, 68);
    // Openings with a fate above 0.88 are blown wider, and the fine blotches make their edges
    // ragged.
    const float blast = fate > 0.88f ? 0.15f + 0.15f * Blotches(uv, 24, 69) : 0;
    // The distance is greatest in the middle of a cell, so the window sits there. Taking 0.03 off
    // the vertical distance makes it a little lower than wide.
    const float opening =
        SmoothStep(0.24f, 0.27f, std::min(ToLine(uv.x, Across), ToLine(uv.y, Across) - 0.03f) + blast);
    // Upright joints come at every second window. Doubling their distance puts it in the same unit
    // as the level ones, so both are drawn equally wide.
    const float joint = SmoothStep(0.03f, 0.01f, std::min(ToLine(uv.x, Across / 2.0f) * 2, ToLine(uv.y, Across)));
    const float wall = 0.88f + 0.1f * stains - 0.2f * Streaks(uv, 70) - 0.15f * joint;
    // A fate below 0.2 keeps a bluish pane; the other openings are dark holes.
    return {Lerp(Vec3(wall), fate < 0.2f ? Vec3(0.42f, 0.47f, 0.52f) : Vec3(0.17f), opening), -opening * 2, 0.9f};
}

Texel Liquid(Vec2 uv) { return {Vec3(0.92f + 0.06f * Blotches(uv, 3, 71)), Fractal(uv, {5, 5}, 2, 72) * 1.5f, 0.08f}; }

Texel Glass(Vec2 uv) {
    // Grime makes the pane both rougher, 0.08 to 0.38, and less transparent, 0.2 to 0.36.
    const float grime = SmoothStep(-0.2f, 1, Blotches(uv, 3, 73) + Streaks(uv, 74) * 0.5f);
    return {.Roughness = 0.08f + 0.3f * grime, .Alpha = 0.2f + 0.16f * grime};
}

Texel Wire(Vec2 uv, float cover) {
    // The cover becomes the alpha only. The colour is painted in the gaps too, so no foreign
    // colour bleeds in at a wire's edge.
    return {Lerp(Vec3(0.95f), RustColor, SmoothStep(0.1f, 0.8f, Blotches(uv, 2, 75))), 0, 0.55f, 0.4f, cover};
}

Texel Chainlink(Vec2 uv) {
    return Wire(uv, SmoothStep(0.06f, 0.035f, std::min(ToLine(uv.x + uv.y, 7), ToLine(uv.x - uv.y, 7))));
}

/// Overlapping loops, one tile high, centred on a shape.
Texel Razorwire(Vec2 uv) {
    const float height = engine::Repeat(uv.y + 0.5f, 1) - 0.5f;
    float cover = 0;
    // The loops stand a third of a tile apart and overlap the tile's sides, so those centred
    // beyond it, from -2/3 to 4/3, are drawn as well.
    for (int loop = -2; loop <= 4; ++loop) {
        const Vec2 offset((uv.x - loop / 3.0f + height * 0.2f) * 1.35f, height);
        // The angle is measured in turns, so 22 barbs are spaced around each loop, thickening the
        // wire by up to 0.02.
        const float barb = SmoothStep(0.14f, 0, ToLine(std::atan2(offset.y, offset.x) / (2 * Pi), 22));
        cover = std::max(cover, SmoothStep(0.011f, 0.006f, std::abs(engine::Length(offset) - 0.45f) - barb * 0.02f));
    }
    return Wire(uv, cover);
}

/// A round spray of leaves, for one card.
Texel Leaves(Vec2 uv) {
    Texel texel{.Color = Vec3(0.7f), .Roughness = 0.75f, .Alpha = 0};
    for (int leaf = 0; leaf < 260; ++leaf) {
        // Turning 2.4 radians, about 137 degrees, from leaf to leaf avoids visible spokes. The
        // square root spreads the leaves evenly over the disc instead of crowding its middle.
        const float bearing = leaf * 2.4f, reach = 0.43f * std::sqrt(Hash01(leaf, 0, 76));
        const Vec2 offset = uv - 0.5f - Vec2(std::cos(bearing), std::sin(bearing)) * reach;
        // A cheap early exit: a leaf reaches 0.048 from its centre, and this skips points beyond
        // about 0.055.
        if (engine::SqrLength(offset) > 0.003f) continue;
        const float heading = bearing + Hash01(leaf, 1, 76) * 2 - 1;
        const float along = glm::dot(offset, Vec2(std::cos(heading), std::sin(heading))) / 0.048f;
        const float across = glm::dot(offset, Vec2(-std::sin(heading), std::cos(heading))) / 0.02f;
        if (std::abs(across) > 1 - along * along) continue;
        // Later leaves overwrite earlier ones and are lighter, from 0.55 up to about 0.95, so the
        // top of the spray catches the light.
        const float light = 0.55f + 0.4f * leaf / 260 + 0.06f * across;
        texel.Color = Vec3(0.85f + 0.25f * Hash01(leaf, 2, 76), 1, 0.85f) * light;
        texel.Alpha = 1;
    }
    return texel;
}

/// One tuft, rooted at the bottom of a card.
Texel Weeds(Vec2 uv) {
    Texel texel{.Color = Vec3(0.75f), .Roughness = 0.9f, .Alpha = 0};
    for (int blade = 0; blade < 46; ++blade) {
        // uv.y grows downwards, so rise is 0 at the root and 1 at the tip of a blade that is 0.4
        // to 0.95 of the card tall.
        const float root = Hash01(blade, 0, 77) - 0.5f, rise = (1 - uv.y) / (0.4f + 0.55f * Hash01(blade, 1, 77));
        // The lean grows with the square of rise, so blades leave the ground upright. At its
        // furthest a tip reaches 0.975, still on the card.
        const float middle = 0.5f + root * 0.45f + (root * 0.3f + Hash01(blade, 2, 77) * 0.2f - 0.1f) * rise * rise;
        if (rise > 1 || std::abs(uv.x - middle) > 0.012f * (1 - rise * rise)) continue;
        texel.Color = Lerp(Vec3(0.5f, 0.6f, 0.48f), Vec3(1, 0.97f, 0.9f), rise * 0.7f + 0.4f * Hash01(blade, 3, 77));
        texel.Alpha = 1;
    }
    return texel;
}

} // namespace

Painter PainterOf(std::string_view surface) {
    static const std::map<std::string_view, Painter> Painters = {
        {"plain", Plain},         {"paint", Paint},           {"steel", Steel},
        {"rusty", Rusty},         {"plastic", Plastic},       {"rubber", Rubber},
        {"wood", Wood},           {"planks", Planks},         {"canvas", Canvas},
        {"cloth", Cloth},         {"leather", Leather},       {"paper", Paper},
        {"camo", Camo},           {"concrete", Concrete},     {"brick", Brick},
        {"tiles", Tiles},         {"corrugated", Corrugated}, {"tread", Tread},
        {"grille", Grille},       {"hazard", Hazard},         {"asphalt", Asphalt},
        {"soil", Soil},           {"gravel", Gravel},         {"grass", Grass},
        {"facade", Facade},       {"liquid", Liquid},         {"glass", Glass},
        {"chainlink", Chainlink}, {"razorwire", Razorwire},   {"leaves", Leaves},
        {"weeds", Weeds},
    };
    // An unknown name throws std::out_of_range, so a surface added to the table in surfaces.cpp
    // needs an entry here under the same spelling.
    return Painters.at(surface);
}

} // namespace bake
