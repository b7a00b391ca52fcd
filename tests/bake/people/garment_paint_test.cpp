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
