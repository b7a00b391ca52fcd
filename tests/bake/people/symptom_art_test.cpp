#include "bake/people/anatomy.h"
#include "bake/people/symptom_art.h"

#include <gmock/gmock.h>

namespace bake::people {
namespace {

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
            sum += pixel.a * engine::Length(glm::mix(skin, engine::Vec3(pixel), pixel.a) - skin);
            weight += pixel.a;
        }
    return static_cast<float>(sum / weight);
}

TEST(SymptomArtTest, EveryMarkStandsOutOnLightAndDarkSkinAndTheInfectedFormIsTheBolder) {
    const std::vector<std::string> kinds = SymptomMarkKinds();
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
    EXPECT_THROW(PaintSymptomMark("Suspicious_Temperature"), std::runtime_error);
}

} // namespace
} // namespace bake::people
