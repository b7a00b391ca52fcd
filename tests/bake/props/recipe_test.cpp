/*
 * Writes short recipes to a temporary folder, runs them and checks the resulting geometry, nodes,
 * shading and error messages. Run turns text into a Draft, and MeshOf assembles that draft and
 * takes the finest level of its first renderer. Recipes written beside the main one can be used by
 * name, which is how the tests cover parameters and inputs. Shapes are checked through their
 * enclosed volume and bounds, not vertex by vertex.
 */
#include "bake/props/recipe.h"

#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace bake {
namespace {

using testing::HasSubstr;

MATCHER_P(IsNear, expected, "") { return engine::Distance(arg, expected) < 1e-3f; }

class RecipeTest : public testing::Test {
protected:
    fs::path Write(const std::string& name, std::string_view text) {
        const fs::path file = _folder.Path() / (name + ".prop");
        // The stream is a temporary, so the file is flushed and closed before its path is returned
        // to be read.
        std::ofstream(file) << text;
        return file;
    }
    // Each run overwrites prop.prop, the name that the expected error messages carry.
    Draft Run(std::string_view text) { return RunRecipe(Write("prop", text)); }
    Mesh MeshOf(std::string_view text) { return Assemble(Run(text)).Renderers.at(0).Levels.at(0); }

private:
    playtest::TemporaryFolder _folder;
};

/// Right only for a closed surface whose every triangle faces outward; the offset exposes holes.
float VolumeOf(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, signed by the way it faces, and on a
    // closed surface the parts outside cancel out. A box 1 2 3 gives 6, or -6 if wound inward.
    float volume = 0;
    const auto at = [&](std::size_t corner) { return mesh.Vertices[mesh.Indices[corner]].Position + Vec3(3, 5, 7); };
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3)
        volume += glm::dot(at(first), glm::cross(at(first + 1), at(first + 2))) / 6;
    return volume;
}

TEST_F(RecipeTest, ShapesAreClosedAndFaceOutward) {
    // Volumes follow from the sizes: the beam is 1 * 2 * 5, as its path from 0 0 0 to 0 3 4 is 5
    // long. Mirroring in x and z makes four boxes of 6, and overlaps count in full. A mirrored
    // copy must have its winding turned, or it would subtract. The tolerance of 2% leaves room for
    // flat facets and the bevel.
    const std::pair<const char*, float> volumes[] = {
        {"box 1 2 3", 6},
        {"box 1 2 3 at 2 0 0 yaw 30 mirror xz", 24},
        {"beam 1 2, 0 0 0, 0 3 4", 10},
        {"cylinder 1 2 sides 64 along x", 6.28f},
        {"cone 1 3 sides 64", 3.14f},
        {"sphere 1 sides 64", 4.19f},
        {"torus 2 0.5 sides 96", 9.87f},
        {"lathe 1 0, 2 0, 2 1, 1 1, 1 0 sides 64", 9.42f},
        {"extrude 2, 0 0, 0 2, 1 2, 1 1, 2 1, 2 0 bevel 0.03", 6},
        {"tube 0.5, 0 0 0, 0 4 0 sides 64", 3.14f},
    };
    for (const auto& [recipe, volume] : volumes)
        EXPECT_NEAR(VolumeOf(MeshOf(recipe)), volume, volume * 0.02f) << recipe;
}

TEST_F(RecipeTest, ALargeShapeHasACoarseLevelForAfarThatKeepsItsShape) {
    engine::ModelData sphere = Assemble(Run("sphere 1 sides 64"));
    AddCoarseLevels(sphere);
    const engine::RendererData& renderer = sphere.Renderers.at(0);
    ASSERT_EQ(renderer.Levels.size(), 2u);
    const Mesh &fine = renderer.Levels[0], &coarse = renderer.Levels[1];
    EXPECT_LE(TriangleCount(coarse), TriangleCount(fine) * 3 / 4);
    EXPECT_NEAR(VolumeOf(coarse), VolumeOf(fine), VolumeOf(fine) * 0.04f) << "closed, and as large";
    // It takes over where it strays from the fine one by about a pixel, which is far for something this large.
    ASSERT_EQ(renderer.LevelDistances.size(), 1u);
    // The bounds of a sphere of radius 1 have a diagonal of about 3.46, so the switch comes at
    // about 41.6.
    EXPECT_NEAR(renderer.LevelDistances[0], 12 * engine::Length(BoundsOf(fine).Size()), 0.1f);

    engine::ModelData box = Assemble(Run("box 1 2 3"));
    AddCoarseLevels(box);
    EXPECT_EQ(box.Renderers.at(0).Levels.size(), 1u) << "too few triangles to thin";
}

TEST_F(RecipeTest, UsedRecipesTakeParametersAndAColour) {
    // The caller's height, 2 * 2 = 4, replaces the default of 1, and its colour replaces olive.
    // Three posts centred at x = 1, 3 and 5, each 1 wide, reach from 0.5 to 5.5.
    const fs::path post = Write("post", "param height 1\npaint olive given\nbox 1 height 1 on 0 0 0");
    const Mesh mesh = MeshOf("let tall 2\nuse post height=tall*2 #102030 at 1 0 0 repeat 3 2 0 0");
    EXPECT_THAT(BoundsOf(mesh).Min, IsNear(Vec3(0.5f, 0, -0.5f)));
    EXPECT_THAT(BoundsOf(mesh).Max, IsNear(Vec3(5.5f, 4, 0.5f)));
    EXPECT_THAT(mesh.Vertices[0].Tint, testing::ElementsAre(0x10, 0x20, 0x30, 255));
    // An input must be found even when its use sits inside a block.
    EXPECT_THAT(InputsOfRecipe(Write("fence", "yaw 90 { use post }")), testing::Contains(post));
}

TEST_F(RecipeTest, NodesCarryTheirShapesAndCollidersInTheirOwnSpace) {
    const Draft draft = Run("node Door[i+1] at 1 0 0 yaw 90 repeat 2 0 0 5 {\n"
                            "    box 1 2 0.2 at 0.5 1 0 solid; anchor Knob at 1 1 0\n"
                            "}");
    const engine::ModelData model = Assemble(draft);
    // One node comes ahead of the two doors, and each door is followed by its knob, so Door2 is 3
    // and its knob 4.
    ASSERT_EQ(model.Nodes.size(), 5u);
    EXPECT_EQ(model.Nodes[3].Name, "Door2");
    // The yaw turns the knob's 1 1 0 into 0 1 -1, and the second door stands at 1 0 5, which gives
    // 1 1 4.
    EXPECT_THAT(Vec3(draft.MatrixOf(4)[3]), IsNear(Vec3(1, 1, 4)));
    EXPECT_EQ(model.Renderers.at(1).Node, 3);
    // The mesh keeps the box's own centre: the door's turn and place belong to the node and must
    // not be baked in as well.
    EXPECT_THAT(BoundsOf(model.Renderers[1].Levels[0]).Center(), IsNear(Vec3(0.5f, 1, 0)));
    EXPECT_EQ(model.Colliders.at(1).Node, 3);
    EXPECT_THAT(model.Colliders[1].Size, IsNear(Vec3(1, 2, 0.2f)));
}

TEST_F(RecipeTest, CoveredFacesAreShaded) {
    Draft draft = Run("plane 1 1; box 4 0.1 4 at 0 0.2 0");
    ShadeNodesApart(draft);
    // Shade is kept in the tint's fourth channel, where 255 is fully open. The wide slab hangs
    // just over the plane and darkens it, while the slab's own upward faces stay at 255.
    EXPECT_LT(draft.Pieces[0].Shape.Vertices[0].Tint[3], 100);
    for (const Vertex& vertex : draft.Pieces[1].Shape.Vertices)
        EXPECT_TRUE(vertex.Normal.y < 0.9f || vertex.Tint[3] == 255);
}

TEST_F(RecipeTest, ImportsStandOnTheOriginWithinTheirBudget) {
    const Mesh mesh = MeshOf("import barrel 0.9 triangles 500");
    EXPECT_LE(TriangleCount(mesh), 500u);
    EXPECT_NEAR(BoundsOf(mesh).Min.y, 0, 0.02f);
    EXPECT_NEAR(BoundsOf(mesh).Max.y, 0.9f, 0.02f);
}

TEST_F(RecipeTest, MistakesNameTheirLine) {
    // Blank lines count towards the line number, and an unclosed brace is reported where it opens,
    // not at the end of the text. A recipe that uses itself must end in an error, not in endless
    // expansion.
    const std::pair<const char*, const char*> mistakes[] = {
        {"\nbox 1 2", "prop.prop:2: 'box' has too few numbers"},
        {"yaw 9 {\n\n box 1 1 1 purpel }", "prop.prop:3: 'purpel' is not understood"},
        {"use nothing", "no part or recipe 'nothing'"},
        {"define loop { use loop }\nuse loop", "uses itself"},
        {"node Lid {\nbox 1 1 1", "prop.prop:1: this { is never closed"},
        {"let steel 2", "a word of the language"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { Run(mistake.first); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

} // namespace
} // namespace bake
