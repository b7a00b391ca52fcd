/*
 * Imports packaged models by name and checks the parts that come back: their tints, their
 * triangles added up over the whole model, and the bounds they share. A name that cannot be found
 * must raise an error that quotes it.
 */
#include "bake/props/furniture.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

TEST(FurnitureTest, PackagedModelsComeInTheGamesMutedColoursWithinTheirBudget) {
    // A red extinguisher, a truck, and a bed whose cover is a printed picture.
    const std::pair<const char*, float> models[] = {
        {"fireExtinguisher", 0.55f}, {"dafTruck", 3}, {"bedWithTexture", 0}};
    // The budget of 400 holds for all parts of a model together. A height of 0 sets no expected
    // top, so only the base is checked then.
    for (const auto& [name, height] : models) {
        const std::vector<FurniturePart> parts = ImportFurniture({name, height, 400});
        ASSERT_FALSE(parts.empty()) << name;
        std::size_t triangles = 0;
        for (const FurniturePart& part : parts) {
            triangles += TriangleCount(part.Shape);
            const float most = std::max({part.Tint.r, part.Tint.g, part.Tint.b});
            const float least = std::min({part.Tint.r, part.Tint.g, part.Tint.b});
            EXPECT_GE(least, 0.12f) << name << ": no black";
            EXPECT_LE(most, 0.85f) << name << ": no white";
            // The spread between channels measures how vivid a tint is: 0.6, 0.2, 0.15 spreads
            // 0.45 and passes, while a pure grey spreads 0.
            EXPECT_LT(most - least, 0.5f) << name << ": no loud colour";
        }
        EXPECT_LE(triangles, 400u) << name;
        Bounds bounds;
        for (const FurniturePart& part : parts)
            for (const engine::Vertex& vertex : part.Shape.Vertices) bounds.Add(vertex.Position);
        EXPECT_NEAR(bounds.Min.y, 0, 0.01f) << name;
        if (height > 0) {
            EXPECT_NEAR(bounds.Max.y, height, 0.02f) << name;
        }
    }
}

TEST(FurnitureTest, AModelThatNoLibraryHasIsNamed) {
    EXPECT_THAT([] { ImportFurniture({"gold-plated-tank"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("'gold-plated-tank'")));
}

} // namespace
} // namespace bake
