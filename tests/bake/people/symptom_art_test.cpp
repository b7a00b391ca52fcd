/*
 * Judges painted marks by averages over their pixels and the baked lungs by the spread of their
 * vertices, so no reference picture or mesh is needed. Coverage takes the mean alpha of a mark,
 * and Contrast weighs its colour against a given skin by that same alpha. The first test runs both
 * over the listed kinds, then compares mild marks with infected ones. The second applies one blend
 * shape at a time to the resting mesh and compares widths.
 */
#include "bake/people/anatomy.h"
#include "bake/people/lungs.h"
#include "bake/people/symptom_art.h"

#include <gmock/gmock.h>

namespace bake::people {
namespace {

// Mean alpha, so a soft edge counts in part: 4 opaque pixels in an otherwise clear 4 by 4 image
// give 0.25. The image needs at least one pixel, as the sum is divided by the area.
float Coverage(const Image& image) {
    double sum = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) sum += image.At(x, y).a;
    return static_cast<float>(sum / (image.Width() * image.Height()));
}

/// How far the mark's colours stray from a skin of that colour, where it covers it.
float Contrast(const Image& image, engine::Vec3 skin) {
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Image::Pixel pixel = image.At(x, y);
            // Alpha counts twice, once in the blend and once as the weight, so faint pixels add
            // little. A lone pixel of alpha 0.5 whose colour lies 0.8 from the skin scores 0.5 *
            // 0.4 / 0.5 = 0.4.
            sum += pixel.a * engine::Length(glm::mix(skin, engine::Vec3(pixel), pixel.a) - skin);
            weight += pixel.a;
        }
    return static_cast<float>(sum / weight);
}

TEST(SymptomArtTest, EveryMarkStandsOutOnLightAndDarkSkinAndTheInfectedFormIsTheBolder) {
    const std::vector<std::string> kinds = SymptomMarkKinds();
    // Pins the count, since an empty list would let the loop below pass without checking a mark.
    EXPECT_EQ(kinds.size(), 16u);
    for (const std::string& kind : kinds) {
        EXPECT_NE(std::ranges::find(SymptomKinds, kind), SymptomKinds.end()) << kind;
        const Image mark = PaintSymptomMark(kind);
        EXPECT_GT(Coverage(mark), 0.04f) << kind;
        // The corners stay clear, so that the decal's edge never shows.
        EXPECT_LT(mark.At(0, 0).a + mark.At(mark.Width() - 1, mark.Height() - 1).a, 0.02f) << kind;
        EXPECT_GT(Contrast(mark, {0.93f, 0.78f, 0.68f}), 0.2f) << kind << " on a light skin";
        EXPECT_GT(Contrast(mark, {0.3f, 0.19f, 0.13f}), 0.2f) << kind << " on a dark skin";
    }
    // clang-format off
    const std::pair<const char*, const char*> pairs[] = {
        {"Suspicious_Scratches", "Danger_PurulentScratches"}, {"Suspicious_Bruises", "Danger_Necrosis"},
        {"Suspicious_RedSkinSpot", "Danger_Blisters"}, {"Suspicious_SmallRedLips", "Danger_BloodyLips"},
        {"Suspicious_UV_YellowSpot", "Danger_UV_RedSpot"}, {"Suspicious_UV_YellowVeins", "Danger_UV_RedVeins"},
        {"Suspicious_UV_Scratches", "Danger_UV_PurulentScratches"}};
    // clang-format on
    for (const auto& [mild, infected] : pairs)
        EXPECT_GT(Coverage(PaintSymptomMark(infected)), Coverage(PaintSymptomMark(mild)) * 1.1f) << infected;
    // A name that has no mark must throw, not come back as a blank image.
    EXPECT_THROW(PaintSymptomMark("Suspicious_Temperature"), std::runtime_error);
}

TEST(LungsTest, BreatheInAndOutAsShapesZeroAndOne) {
    const engine::ModelData lungs = BakeLungs();
    ASSERT_EQ(lungs.Renderers.size(), 1u);
    const engine::MeshData& mesh = lungs.Renderers[0].Levels.at(0);
    // The shapes are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(mesh.BlendShapes.size(), 2u);
    EXPECT_EQ(mesh.BlendShapes[0].Name, "Inhale");
    EXPECT_EQ(mesh.BlendShapes[1].Name, "Exhale");
    // Breathing in makes them wider, breathing out narrower.
    const auto width = [&](int shape) {
        float lowest = 1e9f;
        float highest = -1e9f;
        for (std::size_t vertex = 0; vertex < mesh.Vertices.size(); ++vertex) {
            engine::Vec3 position = mesh.Vertices[vertex].Position;
            if (shape >= 0) {
                const auto& blend = mesh.BlendShapes[shape];
                // A blend shape lists only the vertices it moves, with offsets in the same order.
                // If Vertices holds 4 and 9, vertex 9 takes PositionOffsets[1], and a vertex that
                // is not listed stays at rest.
                const auto found = std::ranges::find(blend.Vertices, vertex);
                if (found != blend.Vertices.end()) position += blend.PositionOffsets[found - blend.Vertices.begin()];
            }
            lowest = std::min(lowest, position.x);
            highest = std::max(highest, position.x);
        }
        return highest - lowest;
    };
    // Shape -1 measures the mesh at rest. At a resting width of 0.23, breathing in must exceed
    // 0.2415 and breathing out stay below 0.2231.
    EXPECT_NEAR(width(-1), 0.23f, 0.03f);
    EXPECT_GT(width(0), width(-1) * 1.05f);
    EXPECT_LT(width(1), width(-1) * 0.97f);
}

} // namespace
} // namespace bake::people
