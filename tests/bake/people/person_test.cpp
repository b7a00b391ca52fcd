/*
 * Bakes whole people from recipes and measures the resulting models: where joints and vertices
 * lie, how many triangles each level has, and which named nodes, colliders and blend shapes exist.
 * Tests that only look share one model through Baked, while those that need another body or other
 * clothes bake their own. JointOf, WorldOf and FindNode turn the node tree into positions that can
 * be compared. They add up positions without applying rotations, which holds because the rig is
 * unturned, as one of the tests checks. Lengths are in metres, with y up, z forward and the
 * person's left at minus x.
 */
#include "bake/people/anatomy.h"
#include "bake/people/garment_paint.h"
#include "bake/people/person.h"

#include "engine/storage/binary.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <tuple>

namespace bake::people {
namespace {

using testing::HasSubstr;

// The skin follows the body: a `male` above 0.5 takes the male skin, anything else the female one.
// The clothes are the same for both, so a test that cares about them replaces the list.
PersonRecipe Recipe(float male = 0, float height = 0.5f) {
    return {.Body = {.Male = male, .Age = 40, .Height = height},
            .Skin = male > 0.5f ? "middleage_caucasian_male" : "middleage_caucasian_female",
            .Hair = "short02",
            .Clothes = {{.Name = "male_casualsuit02"}, {.Name = "shoes03"}}};
}

/// One person for the tests that only look: baking takes a while.
const engine::ModelData& Baked() {
    // Baked at the first call and kept for the later ones. It is const, so no test can change what
    // another one sees.
    static const engine::ModelData model = BakePerson(Recipe());
    return model;
}

// Walks from the bone up to the root and adds each local position. This needs bones without
// rotation and bone indices that equal node indices, both of which the rig test checks. A negative
// index from BoneIndex would give the origin.
Vec3 JointOf(const engine::ModelData& model, std::string_view bone) {
    Vec3 position(0);
    for (int node = BoneIndex(bone); node >= 0; node = model.Nodes[node].Parent) position += model.Nodes[node].Position;
    return position;
}

// Looks at the finest level of every renderer, so shoes count as well as skin.
float LowestPoint(const engine::ModelData& model) {
    float lowest = 1e9f;
    for (const auto& renderer : model.Renderers)
        for (const auto& vertex : renderer.Levels[0].Vertices) lowest = std::min(lowest, vertex.Position.y);
    return lowest;
}

TEST(PersonTest, StandsOnTheFloorFacingForwardWithTheLeftSideAtMinusX) {
    const engine::ModelData& model = Baked();
    EXPECT_NEAR(LowestPoint(model), 0, 1e-4f);
    // Toes ahead of the ankle and eyes ahead of the head's joint show that the person faces plus
    // z.
    EXPECT_GT(JointOf(model, "toe1-1.L").z, JointOf(model, "foot.L").z + 0.05f);
    EXPECT_GT(JointOf(model, "eye.R").z, JointOf(model, "head").z + 0.05f);
    EXPECT_LT(JointOf(model, "upperarm01.L").x, -0.1f);
    EXPECT_GT(JointOf(model, "upperarm01.R").x, 0.1f);
    // Eyes between 1.4 and 1.75 metres catch a body baked in the wrong unit.
    EXPECT_GT(JointOf(model, "eye.L").y, 1.4f);
    EXPECT_LT(JointOf(model, "eye.L").y, 1.75f);
}

TEST(PersonTest, TheRigComesFirstUnturnedAndEveryVertexHangsOnIt) {
    const engine::ModelData& model = Baked();
    // These two stop the test at once, because the loop below indexes both lists by bone. There
    // may be more nodes than bones, as slots and symptom points are nodes too.
    ASSERT_GE(model.Nodes.size(), Rig.size());
    ASSERT_EQ(model.Bones.size(), Rig.size());
    for (std::size_t bone = 0; bone < Rig.size(); ++bone) {
        EXPECT_EQ(model.Nodes[bone].Name, Rig[bone].Name);
        // The identity, written with w first.
        EXPECT_EQ(model.Nodes[bone].Rotation, engine::Quat(1, 0, 0, 0));
        EXPECT_EQ(model.Bones[bone].Node, static_cast<int>(bone));
        // The inverse bind takes the joint to the bone's origin.
        const engine::Vec4 origin = model.Bones[bone].InverseBind * engine::Vec4(JointOf(model, Rig[bone].Name), 1);
        EXPECT_LT(engine::Length(Vec3(origin)), 1e-5f) << Rig[bone].Name;
    }
    for (const auto& renderer : model.Renderers)
        for (const auto& level : renderer.Levels) {
            // Skin weights lie in a list beside the vertices and are matched by index, so both
            // must be equally long.
            ASSERT_EQ(level.Skin.size(), level.Vertices.size());
            for (const engine::SkinWeights& skin : level.Skin) {
                // Weights are bytes that stand for parts of 255. The sum is made in int, so it
                // cannot wrap around and hide an excess.
                EXPECT_EQ(skin.Weights[0] + skin.Weights[1] + skin.Weights[2] + skin.Weights[3], 255);
                for (const std::uint8_t bone : skin.Bones) EXPECT_LT(bone, Rig.size());
            }
        }
}

TEST(PersonTest, HasThreeLevelsOfDetailAndAShadowsWithinTheirBudgetsAndTheLashesReachTheSecond) {
    // Counted over all renderers together, since the budgets are for the whole person and not for
    // one mesh.
    std::array<std::size_t, 4> triangles{};
    for (const auto& renderer : Baked().Renderers) {
        ASSERT_EQ(renderer.Levels.size(), 4u);
        // Three distances part four levels. As the last is infinite, no distance reaches the
        // fourth.
        ASSERT_EQ(renderer.LevelDistances.size(), 3u);
        EXPECT_TRUE(std::ranges::is_sorted(renderer.LevelDistances));
        EXPECT_TRUE(std::isinf(renderer.LevelDistances.back())) << "the shadow's level is never drawn";
        for (int level = 0; level < 4; ++level) triangles[level] += renderer.Levels[level].Indices.size() / 3;
    }
    EXPECT_GT(triangles[0], 15000u);
    EXPECT_LE(triangles[0], 25500u);
    EXPECT_GT(triangles[1], 3000u);
    EXPECT_LE(triangles[1], 7000u);
    EXPECT_GT(triangles[2], 700u);
    EXPECT_LE(triangles[2], 1700u);
    EXPECT_GT(triangles[3], 250u);
    EXPECT_LE(triangles[3], 700u);
    // The second level is drawn from a couple of metres, where eyes without lashes look pale and bare.
    const auto lashes = std::ranges::find_if(Baked().Renderers, [](const engine::RendererData& renderer) {
        const auto texture = renderer.Material.Textures.find("_MainTex");
        return texture != renderer.Material.Textures.end() && texture->second.find("lashes") != std::string::npos;
    });
    ASSERT_NE(lashes, Baked().Renderers.end());
    // At least three quarters of the lashes must survive into the second level: of 400 indices,
    // more than 300.
    EXPECT_GT(lashes->Levels[1].Indices.size(), lashes->Levels[0].Indices.size() * 3 / 4);
    EXPECT_TRUE(lashes->Levels[2].Indices.empty());
}

TEST(PersonTest, TheScalpTakesTheHairsColourAtTheCoarsestLevelDrawnOnly) {
    // The recipe's hair is a dark brown, far darker than the skin under it.
    const auto& skin = Baked().Renderers.at(0);
    // Twelve centimetres over the head's joint lies in the part of the scalp that hair covers.
    const float crown = JointOf(Baked(), "head").y + 0.12f;
    // Counts the vertices in a region whose first tint channel is below 200 of 255, which is taken
    // as coloured by the hair.
    const auto tinted = [&](const engine::MeshData& mesh, auto isWhere) {
        int count = 0;
        for (const engine::Vertex& vertex : mesh.Vertices)
            if (isWhere(vertex.Position) && vertex.Tint[0] < 200) ++count;
        return count;
    };
    const auto isCrown = [&](Vec3 at) { return at.y > crown; };
    const auto isBelowTheHead = [&](Vec3 at) { return at.y < JointOf(Baked(), "neck01").y; };
    EXPECT_GT(tinted(skin.Levels[2], isCrown), 3);
    // The tint must stay on the scalp: a vertex lower than the neck that took it would show as a
    // dark patch on the body.
    EXPECT_EQ(tinted(skin.Levels[2], isBelowTheHead), 0);
    // The two finer levels keep the plain skin colour.
    EXPECT_EQ(tinted(skin.Levels[0], isCrown), 0);
    EXPECT_EQ(tinted(skin.Levels[1], isCrown), 0);
}

TEST(PersonTest, NoThighShowsThroughASkirtAtTheCoarsestLevelDrawn) {
    PersonRecipe recipe = Recipe();
    recipe.Clothes = {{.Name = "female_elegantsuit01"}, {.Name = "shoes05"}};
    const engine::ModelData model = BakePerson(recipe);
    // The hem is the lowest skirt vertex within three centimetres of the middle. The large start
    // value stays if no vertex matches, and then the assertion below fails.
    float hem = 1e9f;
    for (const auto& renderer : model.Renderers)
        if (const auto found = renderer.Material.Textures.find("_MainTex");
            found != renderer.Material.Textures.end() && found->second.find("elegantsuit") != std::string::npos)
            for (const auto& vertex : renderer.Levels[0].Vertices)
                if (std::abs(vertex.Position.x) < 0.03f) hem = std::min(hem, vertex.Position.y);
    // Fifteen centimetres under the hip joint, as an estimate from the skeleton.
    const float crotch = JointOf(model, "upperleg01.L").y - 0.15f;
    ASSERT_LT(hem, crotch) << "the skirt hangs below the crotch";
    const auto& skin = model.Renderers[0];
    ASSERT_EQ(skin.Material.Shader, "skin");
    // Counts skin vertices in a band between the hem and the crotch. The limit of 0.2 to each side
    // keeps the hands, which hang beside the body, out of the count.
    const auto inSkirt = [&](int level) {
        return std::ranges::count_if(skin.Levels[level].Vertices, [&](const engine::Vertex& vertex) {
            // A hand's breadth over the hem, clear of the faces that the hem cuts.
            return vertex.Position.y > hem + 0.06f && vertex.Position.y < crotch && std::abs(vertex.Position.x) < 0.2f;
        });
    };
    EXPECT_GT(inSkirt(0), 0) << "up close the thighs are there, for a seated civilian";
    EXPECT_EQ(inSkirt(2), 0);
}

/// Where a ray along +Z or -Z through (x, y) first meets a level's triangles, and the texture coordinates there.
struct Meeting {
    float Depth; ///< How far along the ray, which starts at z = -1 along +Z, or at z = 1 along -Z.
    Vec2 Uv;
};

// Only the sign of `toward` matters. Every triangle that the ray crosses is listed, whichever way
// it faces, and the nearest comes first.
std::vector<Meeting> MeetingsAlong(const engine::MeshData& mesh, Vec2 at, float toward) {
    std::vector<Meeting> meetings;
    for (std::size_t corner = 0; corner < mesh.Indices.size(); corner += 3) {
        const engine::Vertex& a = mesh.Vertices[mesh.Indices[corner]];
        const engine::Vertex& b = mesh.Vertices[mesh.Indices[corner + 1]];
        const engine::Vertex& c = mesh.Vertices[mesh.Indices[corner + 2]];
        // Barycentric weights of (x, y) in the triangle seen along Z.
        const Vec2 pa(a.Position), pb(b.Position), pc(c.Position);
        // Twice the signed area. Its sign cancels in the divisions below, so the winding does not
        // matter. With a = (0, 0), b = (1, 0), c = (0, 1) and the point (0.25, 0.5) the area is 1,
        // wb is 0.25, wc is 0.5, and wa is left with 0.25.
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
        // A triangle seen edge-on has no area to divide by, and the ray would only graze it.
        if (std::abs(area) < 1e-12f) continue;
        const float wb = ((at.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (at.y - pa.y)) / area;
        const float wc = ((pb.x - pa.x) * (at.y - pa.y) - (at.x - pa.x) * (pb.y - pa.y)) / area;
        const float wa = 1 - wb - wc;
        // A negative weight puts the point outside. Points on an edge count, so a ray through a
        // shared edge may list both triangles.
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const float z = wa * a.Position.z + wb * b.Position.z + wc * c.Position.z;
        // At z = 0.1 a ray along plus z has gone 1.1 from its start at -1, and one along minus z
        // 0.9 from its start at 1.
        meetings.push_back({toward > 0 ? z + 1 : 1 - z, wa * a.Uv + wb * b.Uv + wc * c.Uv});
    }
    std::ranges::sort(meetings, {}, &Meeting::Depth);
    return meetings;
}

TEST(PersonTest, NoPieceOfAGarmentPokesThroughThePieceThatItsWornUnderAtAnyLevel) {
    // Each comes as one garment with the shirt over the waist of what is worn below it, which cut corners poked
    // through the shirt as specks and slashes. The shirt is what the garment's colourways recolour.
    for (const auto& [male, garment] : {std::pair{1.0f, "male_casualsuit04"}, {0.0f, "female_elegantsuit01"}}) {
        PersonRecipe recipe = Recipe(male);
        recipe.Clothes = {{.Name = garment}, {.Name = "shoes03"}};
        const engine::ModelData model = BakePerson(recipe);
        const auto& boxes = Looks().at(garment).Top;
        // A box holds its lower corner in x and y and its upper one in z and w. Whatever lies in
        // none of the boxes belongs to the other piece of the garment.
        const auto isShirt = [&](Vec2 uv) {
            return std::ranges::any_of(boxes, [&](engine::Vec4 box) {
                return uv.x >= box.x && uv.x <= box.z && uv.y >= box.y && uv.y <= box.w;
            });
        };
        const auto worn = std::ranges::find_if(model.Renderers, [&](const engine::RendererData& renderer) {
            const auto texture = renderer.Material.Textures.find("_MainTex");
            return texture != renderer.Material.Textures.end() && texture->second.find(garment) != std::string::npos;
        });
        ASSERT_NE(worn, model.Renderers.end());
        // The rays cover the band where the shirt hangs over the waist, from ten centimetres under
        // the root joint up to the spine joint at the chest.
        const float hips = JointOf(model, "root").y - 0.1f;
        const float chest = JointOf(model, "spine02").y;
        int deep = 0;
        std::array<int, 3> through{};
        for (const float toward : {1.0f, -1.0f})
            for (float x = -0.15f; x <= 0.15f; x += 0.01f)
                for (float y = hips; y <= chest; y += 0.01f) {
                    // Up close: the shirt is met first, here and two centimetres lower, and the other piece behind it.
                    const auto near = MeetingsAlong(worn->Levels[0], {x, y}, toward);
                    const auto lower = MeetingsAlong(worn->Levels[0], {x, y - 0.02f}, toward);
                    // A ray is skipped unless the shirt is clearly on top: met first here and just
                    // below, which keeps clear of its lower edge, and with the other piece at most
                    // four centimetres behind it. Only there would a coarser level be wrong to
                    // show the other piece.
                    if (near.empty() || !isShirt(near[0].Uv) || lower.empty() || !isShirt(lower[0].Uv) ||
                        std::ranges::none_of(near, [&](const Meeting& meeting) {
                            return !isShirt(meeting.Uv) && meeting.Depth < near[0].Depth + 0.04f;
                        }))
                        continue;
                    ++deep;
                    // The three drawn levels; the fourth is for the shadow and its surface is not
                    // seen.
                    for (int level = 0; level < 3; ++level) {
                        const auto met = MeetingsAlong(worn->Levels[level], {x, y}, toward);
                        // A level with no surface on this ray does not count as poking through.
                        through[level] += !met.empty() && !isShirt(met[0].Uv) ? 1 : 0;
                    }
                }
        // Without enough rays that pass the conditions above, a count of zero would prove nothing.
        EXPECT_GT(deep, 100) << garment;
        EXPECT_THAT(through, testing::ElementsAre(0, 0, 0)) << garment << ", of " << deep << " rays";
    }
}

TEST(PersonTest, TheSleevesOfTheHandsAreClosedAtTheElbow) {
    PersonRecipe recipe = Recipe(1);
    // Bakes only the arms, so every renderer that is not skin is taken as a sleeve.
    recipe.IsOnlyArms = true;
    const engine::ModelData model = BakePerson(recipe);
    int sleeves = 0;
    for (const auto& renderer : model.Renderers) {
        if (renderer.Material.Shader == "skin") continue;
        ++sleeves;
        // Edges by where their ends are, since the vertices are split where the texture is.
        const auto key = [&](std::uint32_t index) {
            return glm::ivec3(renderer.Levels[0].Vertices[index].Position * 1e4f);
        };
        const auto less = [](glm::ivec3 a, glm::ivec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
        // The ends are kept as tuples because a map needs an order, which glm vectors do not
        // define.
        std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
        const auto& indices = renderer.Levels[0].Indices;
        for (std::size_t corner = 0; corner < indices.size(); ++corner) {
            glm::ivec3 from = key(indices[corner]);
            // The next corner of the same triangle, with the third going back to the first: corner
            // 4 leads to 5, and corner 5 back to 3.
            glm::ivec3 to = key(indices[corner % 3 == 2 ? corner - 2 : corner + 1]);
            // Neighbouring triangles run along a shared edge in opposite directions, so its ends
            // are put in one order for both to count under the same key.
            if (less(to, from)) std::swap(from, to);
            ++edges[{{from.x, from.y, from.z}, {to.x, to.y, to.z}}];
        }
        int open = 0;
        for (const auto& [edge, count] : edges) {
            const Vec3 end = Vec3(std::get<0>(edge.first), std::get<1>(edge.first), std::get<2>(edge.first)) / 1e4f;
            // The sign of x tells the arm, as the left one lies at minus x.
            const float side = end.x < 0 ? 0 : 1;
            const Vec3 elbow = JointOf(model, side == 0 ? "lowerarm01.L" : "lowerarm01.R");
            const Vec3 wrist = JointOf(model, side == 0 ? "wrist.L" : "wrist.R");
            // An edge that only one triangle uses is the rim of a hole. Rims nearer the wrist are
            // allowed, for that is where the hand comes out.
            if (count == 1 && engine::Distance(end, elbow) < engine::Distance(end, wrist)) ++open;
        }
        EXPECT_EQ(open, 0) << renderer.Material.Textures.at("_MainTex");
    }
    EXPECT_GT(sleeves, 0);
}

TEST(PersonTest, SkinUnderClothesIsLeftOut) {
    // The trousers and shirt hide most of the body: what is left is head, neck, hands and forearms.
    const auto& skin = Baked().Renderers.at(0);
    ASSERT_EQ(skin.Material.Shader, "skin");
    float lowest = 1e9f;
    for (const auto& vertex : skin.Levels[0].Vertices)
        if (std::abs(vertex.Position.x) < 0.12f) lowest = std::min(lowest, vertex.Position.y);
    EXPECT_GT(lowest, 1.2f) << "skin between the legs or on the belly shows";
}

// Gives null if no node has the name. The pointer leads into the model's own list, so it is good
// only as long as the model lives and its nodes do not move.
const engine::NodeData* FindNode(const engine::ModelData& model, std::string_view name) {
    const auto found = std::ranges::find(model.Nodes, name, &engine::NodeData::Name);
    return found == model.Nodes.end() ? nullptr : &*found;
}

// Climbs to the root and adds up positions. A parent's rotation is not applied, so the node must
// hang under unturned parents; its own rotation does not affect its position.
Vec3 WorldOf(const engine::ModelData& model, const engine::NodeData& node) {
    return node.Position + (node.Parent >= 0 ? WorldOf(model, model.Nodes[node.Parent]) : Vec3(0));
}

TEST(PersonTest, SymptomPointsComeInEqualListsWithASpareAndFaceIntoTheBody) {
    const engine::ModelData& model = Baked();
    const Vec3 chest = JointOf(model, "spine01");
    for (std::size_t kind = 0; kind < SymptomKinds.size(); ++kind) {
        int count = 0;
        // Points of a kind are numbered from 0 without gaps, so the first number that is missing
        // ends the list and `count` is its length.
        while (const engine::NodeData* point = FindNode(model, SymptomPointName(SymptomKinds[kind], count))) {
            ++count;
            const Vec3 forward = point->Rotation * engine::axis::Forward;
            // A viewer in front of the point, outside the body, looks at it against its forward.
            const Vec3 position = WorldOf(model, *point);
            // Lungs lie inside the body, where facing inwards says nothing, so their points are
            // tested by their distance from the chest.
            if (SymptomKinds[kind].ends_with("Lungs")) {
                EXPECT_LT(engine::Distance(position, chest), 0.2f);
            } else {
                // Thirty centimetres back against the point's forward must lie farther from the
                // body's upright axis, give or take five centimetres. A point on the belly at z =
                // 0.1 that faces minus z gives 0.4, well over 0.05, while one turned outwards
                // gives 0.2 only by passing through the body.
                const Vec3 outside = position - forward * 0.3f;
                EXPECT_GT(engine::Distance(outside, Vec3(0, outside.y, 0)),
                          engine::Distance(position, Vec3(0, position.y, 0)) - 0.05f)
                    << SymptomKinds[kind];
            }
        }
        if (SymptomKinds[kind] == "Danger_UV_VirusFingerprints") {
            // This kind has no points on a person, so the checks for lists with a spare do not
            // apply to it.
            EXPECT_EQ(count, 0);
            continue;
        }
        // One real point and the spare at the least.
        EXPECT_GE(count, 2) << SymptomKinds[kind];
        // The last point repeats the first, since the game never draws the last.
        EXPECT_EQ(WorldOf(model, *FindNode(model, SymptomPointName(SymptomKinds[kind], count - 1))),
                  WorldOf(model, *FindNode(model, SymptomPointName(SymptomKinds[kind], 0))));
        // The order of SymptomKinds matters here: the infected form of a suspicious kind must come
        // directly after it.
        if (SymptomKinds[kind].starts_with("Suspicious_")) {
            int infected = 0;
            while (FindNode(model, SymptomPointName(SymptomKinds[kind + 1], infected))) ++infected;
            EXPECT_EQ(infected, count) << SymptomKinds[kind] << " and its infected form";
        }
    }
}

TEST(PersonTest, ScratchesHaveAPointLowOnTheBackOverTheClothes) {
    const engine::ModelData& model = Baked();
    for (const std::string_view kind :
         {"Suspicious_Scratches", "Danger_PurulentScratches", "Suspicious_UV_Scratches"}) {
        std::optional<Vec3> back;
        // A forward whose z is over 0.7 points into the back within about 45 degrees. If several
        // points do so, the last one is used.
        for (int index = 0; const engine::NodeData* point = FindNode(model, SymptomPointName(kind, index)); ++index)
            if ((point->Rotation * engine::axis::Forward).z > 0.7f) back = WorldOf(model, *point);
        ASSERT_TRUE(back) << kind << " has no point facing into the back";
        // Above the hips and below the chest, which is what low on the back means here.
        EXPECT_GT(back->y, JointOf(model, "root").y) << kind;
        EXPECT_LT(back->y, JointOf(model, "spine02").y) << kind;
        // Outside everything the body wears there, so a look from behind reaches it first.
        float cloth = -1e9f;
        for (const auto& renderer : model.Renderers)
            for (const auto& vertex : renderer.Levels[0].Vertices)
                if (glm::distance(Vec2(vertex.Position.x, vertex.Position.y), Vec2(back->x, back->y)) < 0.02f &&
                    vertex.Position.z < JointOf(model, "spine04").z)
                    cloth = std::max(cloth, -vertex.Position.z);
        // The back is at minus z, so the negated z grows outwards: a point at -0.13 gives 0.13 and
        // lies over cloth at -0.12.
        EXPECT_GE(-back->z, cloth) << kind;
    }
}

TEST(PersonTest, HasSlotsOnTheHeadTheLungsAndARagdoll) {
    const engine::ModelData& model = Baked();
    for (const char* slot : {"Hat Spawn Point", "Glasses Spawn Point", "Mask Spawn Point"}) {
        const engine::NodeData* node = FindNode(model, slot);
        ASSERT_TRUE(node) << slot;
        // Hung on the head, the slots follow it when it turns.
        EXPECT_EQ(model.Nodes[node->Parent].Name, "head");
    }
    const Vec3 hat = WorldOf(model, *FindNode(model, "Hat Spawn Point"));
    const Vec3 glasses = WorldOf(model, *FindNode(model, "Glasses Spawn Point"));
    const Vec3 mask = WorldOf(model, *FindNode(model, "Mask Spawn Point"));
    // From top to bottom the order is hat, glasses, mask, with a gap between each that keeps the
    // things worn there apart.
    EXPECT_GT(hat.y, glasses.y + 0.08f);
    EXPECT_GT(glasses.y, mask.y + 0.04f);
    EXPECT_GT(glasses.z, JointOf(model, "eye.L").z);
    ASSERT_TRUE(FindNode(model, "Lungs Point"));

    std::vector<std::string> bodies;
    for (const engine::ColliderData& collider : model.Colliders) {
        bodies.push_back(model.Nodes[collider.Node].Name);
        // The ragdoll's colliders are solid bodies and must not be triggers.
        EXPECT_FALSE(collider.IsTrigger);
    }
    // The order is free, but an extra, missing or doubled body fails.
    EXPECT_THAT(bodies,
                testing::UnorderedElementsAre("root", "spine03", "spine01", "head", "upperarm01.L", "upperarm01.R",
                                              "lowerarm01.L", "lowerarm01.R", "upperleg01.L", "upperleg01.R",
                                              "lowerleg01.L", "lowerleg01.R", "foot.L", "foot.R"));
}

// Keeps the order of the mesh, so comparing two results checks the order of the shapes as well as
// their names.
std::vector<std::string> ShapeNames(const engine::MeshData& mesh) {
    std::vector<std::string> names;
    for (const auto& shape : mesh.BlendShapes) names.push_back(shape.Name);
    return names;
}

TEST(PersonTest, FacesBlinkAndTalkOnEveryLevelAndTheHairFlattensUnderAHat) {
    const engine::ModelData& model = Baked();
    const auto& skin = model.Renderers.at(0);
    const std::vector<std::string> faces = ShapeNames(skin.Levels[0]);
    for (const char* face : {"Neutral", "Sad", "Smile", "Angry", "Shocked", "Disgust", "Confused", "Crazy", "Drunk",
                             "Flirt", "Bribe", "Blink", "Talk"})
        EXPECT_THAT(faces, testing::Contains(face));
    // The coarser levels carry the same shapes in the same order as the finest.
    for (const auto& level : skin.Levels) EXPECT_EQ(ShapeNames(level), faces);
    // How far the shape moves the vertex that it moves most, in metres. The mesh must have a shape
    // of that name, as the result of the search is used directly.
    const auto moves = [](const engine::MeshData& mesh, std::string_view name) {
        const auto shape = std::ranges::find(mesh.BlendShapes, name, &engine::BlendShapeData::Name);
        float most = 0;
        for (const Vec3& offset : shape->PositionOffsets) most = std::max(most, engine::Length(offset));
        return most;
    };
    EXPECT_GT(moves(skin.Levels[0], "Blink"), 0.004f);
    EXPECT_GT(moves(skin.Levels[0], "Shocked"), 0.005f);
    // The neutral face is the mesh as it stands, so it must not move anything at all.
    EXPECT_EQ(moves(skin.Levels[0], "Neutral"), 0);

    int lashes = 0;
    int hair = 0;
    for (const auto& renderer : model.Renderers) {
        const auto found = renderer.Material.Textures.find("_MainTex");
        if (found == renderer.Material.Textures.end()) continue;
        const std::string& texture = found->second;
        if (texture.find("lashes") != std::string::npos) {
            ++lashes;
            // The lashes are a mesh of their own and need the blink as well, to come down with the
            // lids.
            EXPECT_GT(moves(renderer.Levels[0], "Blink"), 0.004f) << "the lashes stay open";
        }
        if (texture.find("short02") != std::string::npos) {
            ++hair;
            // The test expects the flattening as the hair's first shape, not merely among its
            // shapes.
            ASSERT_EQ(ShapeNames(renderer.Levels[0]).at(0), "UnderHat");
            EXPECT_GT(moves(renderer.Levels[0], "UnderHat"), 0.01f);
        }
    }
    // Both counts also make sure that the checks inside the loop ran.
    EXPECT_EQ(lashes, 1);
    EXPECT_EQ(hair, 1);
}

TEST(PersonTest, BodyShapesDiffer) {
    // The two recipes stand at opposite ends of both sex and height, so the differences are large
    // enough to measure.
    const PersonRecipe tall = Recipe(1, 1);
    const PersonRecipe shortWoman = Recipe(0, 0);
    const engine::ModelData high = BakePerson(tall);
    const engine::ModelData low = BakePerson(shortWoman);
    EXPECT_GT(JointOf(high, "head").y, JointOf(low, "head").y + 0.15f);
    // The breadth between the shoulder joints.
    EXPECT_GT(JointOf(high, "upperarm01.R").x - JointOf(high, "upperarm01.L").x,
              JointOf(low, "upperarm01.R").x - JointOf(low, "upperarm01.L").x);
}

TEST(PersonTest, BakesTheSameBytesEveryTime) {
    // The left side is baked anew and the right side is the shared model, so anything left to
    // chance or to the order of memory would show as a difference in the bytes.
    EXPECT_EQ(engine::ToBinary(BakePerson(Recipe())), engine::ToBinary(Baked()));
}

TEST(PersonTest, AMissingPieceOfThePackageNamesItself) {
    PersonRecipe recipe = Recipe();
    // Only the first garment is wrong; the shoes stay valid, so the message can only be about the
    // gown.
    recipe.Clothes[0].Name = "ball_gown";
    EXPECT_THAT([&] { BakePerson(recipe); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("ball_gown")));
    // Starts again from a good recipe, so that the wrong skin is the only mistake left.
    recipe = Recipe();
    recipe.Skin = "green";
    EXPECT_THAT([&] { TexturesOf(recipe); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("skins/green")));
}

} // namespace
} // namespace bake::people
