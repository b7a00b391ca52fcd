#include "bake/people/garment_paint.h"

#include <gmock/gmock.h>

namespace bake::people {
namespace {

using engine::Vec3;
using Pixel = Image::Pixel;

/// Blue cloth with a faint weave.
Image Cloth(int size = 64) {
    return Image::Generate(size, size, [](engine::Vec2 uv) {
        const float weave = 0.02f * std::sin(uv.x * 400) * std::sin(uv.y * 400);
        return Pixel(Vec3(0.15f, 0.25f, 0.6f) + weave, 1);
    });
}

TEST(GarmentPaintTest, APrintIsPaintedOverWithTheClothAroundIt) {
    Image image = Cloth();
    image.DrawDisc({32, 32}, 8, Pixel(1, 0.6f, 0.1f, 1));
    PaintOver(image, {{0.25f, 0.25f, 0.75f, 0.75f}});
    for (int y = 20; y < 44; ++y)
        for (int x = 20; x < 44; ++x)
            EXPECT_LT(engine::Length(Vec3(image.At(x, y)) - Vec3(0.15f, 0.25f, 0.6f)), 0.06f) << x << ", " << y;
    // Outside the box nothing changes.
    EXPECT_EQ(image.At(2, 2), Cloth().At(2, 2));
}

TEST(GarmentPaintTest, APrintAtTheEdgeOfAPieceIsPaintedOverWithItsClothNotTheGroundOrTheSeam) {
    // A piece laid out on the grey ground, its seam dark all round, and a leather patch sewn on at its top edge. The
    // box reaches over the edge onto the ground.
    constexpr Vec3 Blue(0.15f, 0.25f, 0.6f);
    Image image = Image::Generate(128, 128, [](engine::Vec2) { return Pixel(0.8f, 0.8f, 0.8f, 1); });
    image.DrawRectangle({10, 30}, {118, 118}, Pixel(0.05f, 0.05f, 0.1f, 1), 0);
    const Image cloth = Cloth(128);
    for (int y = 32; y < 116; ++y)
        for (int x = 12; x < 116; ++x) image.At(x, y) = cloth.At(x, y);
    image.DrawRectangle({50, 32}, {80, 44}, Pixel(0.55f, 0.4f, 0.3f, 1), 0);
    PaintOver(image, {{44 / 128.0f, 26 / 128.0f, 86 / 128.0f, 50 / 128.0f}});
    // Neither paler nor darker on the whole, and no line or patch left.
    Vec3 sum(0);
    int count = 0;
    for (int y = 33; y < 50; ++y)
        for (int x = 46; x < 84; ++x, ++count) {
            sum += Vec3(image.At(x, y));
            EXPECT_LT(engine::Length(Vec3(image.At(x, y)) - Blue), 0.15f) << x << ", " << y;
        }
    EXPECT_LT(engine::Length(sum / static_cast<float>(count) - Blue), 0.04f);
}

TEST(GarmentPaintTest, RecolouringKeepsLightAndShade) {
    // The package lays its pieces out on a flat grey, which is not cloth.
    Image image = Cloth();
    image.DrawRectangle({0, 0}, {8, 8}, Pixel(0.8f, 0.8f, 0.8f, 1), 0);
    image.DrawRectangle({0, 40}, {64, 64}, Pixel(0.075f, 0.125f, 0.3f, 1), 0);
    Recolour(image, {{0, 0, 1, 1}}, engine::Color::Hex(0x8c5a48));
    const Vec3 lit(image.At(10, 10));
    const Vec3 shaded(image.At(10, 50));
    EXPECT_NEAR(lit.r / lit.g, 0x8c / float(0x5a), 0.05f);
    EXPECT_NEAR(shaded.r / lit.r, 0.5f, 0.06f);
}

TEST(GarmentPaintTest, PiecesOfOneClothInBoxesOfTheirOwnComeOutAlike) {
    // The body fills its box; a sleeve lies in another, mostly on the flat grey ground between the pieces.
    Image image = Image::Generate(64, 64, [](engine::Vec2) { return Pixel(0.8f, 0.8f, 0.8f, 1); });
    image.DrawRectangle({2, 2}, {62, 30}, Pixel(0.15f, 0.25f, 0.6f, 1), 0);
    image.DrawRectangle({44, 44}, {52, 52}, Pixel(0.15f, 0.25f, 0.6f, 1), 0);
    Recolour(image, {{0, 0, 1, 0.5f}, {0.6f, 0.6f, 1, 1}}, engine::Color::Hex(0x8c5a48));
    EXPECT_LT(engine::Length(Vec3(image.At(48, 48)) - Vec3(image.At(30, 16))), 0.02f);
    EXPECT_NEAR(image.At(30, 16).r, 0x8c / 255.0f, 0.02f);
}

TEST(GarmentPaintTest, TheGroundBetweenThePiecesTakesTheColourOfTheNearestCloth) {
    // A blue piece, and a woven grey one of the ground's own colour, on the flat grey ground.
    constexpr Vec3 Grey(0.8f, 0.8f, 0.8f);
    Image image = Image::Generate(128, 128, [](engine::Vec2) { return Pixel(0.8f, 0.8f, 0.8f, 1); });
    const Image blue = Cloth(128);
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 60; ++x) image.At(x, y) = blue.At(x, y);
    for (int y = 80; y < 110; ++y)
        for (int x = 80; x < 110; ++x) {
            const float grain = static_cast<float>((x * 7919 + y * 104729) % 17) / 16.0f - 0.5f;
            image.At(x, y) = Pixel(Grey + 0.06f * grain, 1);
        }
    const Image before = image;
    FillGround(image, GroundOf(image));
    EXPECT_LT(engine::Length(Vec3(image.At(64, 40)) - Vec3(0.15f, 0.25f, 0.6f)), 0.1f) << "beside the blue piece";
    EXPECT_LT(engine::Length(Vec3(image.At(5, 5)) - Vec3(0.15f, 0.25f, 0.6f)), 0.25f) << "far off, bluer than grey";
    for (const auto& [x, y] : {std::pair{40, 40}, {25, 50}, {95, 95}, {85, 100}})
        EXPECT_EQ(image.At(x, y), before.At(x, y)) << "cloth is left as it is at " << x << ", " << y;
}

TEST(GarmentPaintTest, RagsAreDirtiedBloodiedAndTornTheSameWayForTheSameSeed) {
    // As large as the package's textures, for a rip is drawn a few pixels wide in them.
    constexpr int Size = 512;
    Image once = Cloth(Size), again = Cloth(Size), other = Cloth(Size);
    Ravage(once, 7);
    Ravage(again, 7);
    Ravage(other, 8);
    EXPECT_EQ(once.ToPng(), again.ToPng());
    EXPECT_NE(once.ToPng(), other.ToPng());

    // Dirt and blood darken the cloth, blood turns it towards red, and a rip shows near black.
    const Vec3 clean(Cloth(Size).Average()), worn(once.Average());
    EXPECT_LT(worn.r + worn.g + worn.b, 0.9f * (clean.r + clean.g + clean.b));
    int reddened = 0, torn = 0;
    for (int y = 0; y < once.Height(); ++y)
        for (int x = 0; x < once.Width(); ++x) {
            const Vec3 color(once.At(x, y));
            reddened += color.r > color.b ? 1 : 0;
            torn += color.r + color.g + color.b < 0.2f ? 1 : 0;
        }
    EXPECT_GT(reddened, 0);
    EXPECT_GT(torn, 0);
}

} // namespace
} // namespace bake::people
