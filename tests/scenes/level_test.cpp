/*
 * Builds the game's level afresh for each test and measures it through named anchors: paths and
 * walks on the navigation mesh, overlaps and rays in physics, and the cost of drawing set views.
 * Nothing here alters the level, so a failure points to its layout, its colliders or its anchors.
 * Moving a wall, a patch of ground or an anchor can break several tests at once.
 */
#include "scenes/level.h"

#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "foundation/layers.h"
#include "player/surface.h"
#include "support/world_test.h"

#include <set>
#include <sstream>

namespace sequora {
namespace {

using namespace engine;

struct View {
    std::string Name;
    Vec3 Eye;
    Vec3 Target;
};

/// The eye-level views that scripts/post-pictures draws.
std::vector<View> PostViews() {
    // The path is relative to the content root that ReadFile uses, and value() throws if the file
    // cannot be read, so a missing list is not taken for an empty one.
    std::istringstream file(ReadFile("tests/scenes/post_views.txt").value());
    std::vector<View> views;
    for (std::string line; std::getline(file, line);) {
        // Blank lines and those starting with # are skipped. Any other line holds a name without
        // spaces, then three numbers for the eye and three for the target, as in "gate 0 1.6 5 0 1
        // 0".
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        View& view = views.emplace_back();
        words >> view.Name >> view.Eye.x >> view.Eye.y >> view.Eye.z >> view.Target.x >> view.Target.y >> view.Target.z;
    }
    return views;
}

class LevelTest : public WorldTest {
protected:
    Vec3 At(std::string_view anchor) const { return _level.Anchor(anchor).Position(); }

    // Gathers the rows CampHouse0Point to CampHouse2Point into one list, which serves both the
    // walking test and the decontamination test.
    std::vector<Handle<Object>> CampPoints() const {
        std::vector<Handle<Object>> points;
        for (int house = 0; house < 3; ++house)
            std::ranges::copy(_level.Anchors(Format("CampHouse{0}Point", house)), std::back_inserter(points));
        return points;
    }

    Level _level{Object::Create("Game")};
};

TEST_F(LevelTest, AnAgentWalksFromTheGateToEveryPointThatPeopleUse) {
    std::vector<Handle<Object>> points = CampPoints();
    for (int house = 0; house < 3; ++house)
        std::ranges::copy(_level.Anchors(Format("CampHouse{0}Pose", house)), std::back_inserter(points));
    for (const char* row : {"QueuePoint", "SequoraPlace", "HordeSpawn", "ScientistIdle", "CampHelper"})
        std::ranges::copy(_level.Anchors(row), std::back_inserter(points));
    for (const char* name : {"ApproachEnd", "CheckPoint", "RecheckPoint", "EliminationPoint", "ScientistWork", "LabBed",
                             "Decontamination", "CampCenter", "ArenaCenter", "BossSpawn", "PitStand"})
        points.emplace_back(_level.Anchor(name));

    NavAgent& agent = Make<NavAgent>(NavAgentSettings{.Speed = 3});
    for (const Handle<Object>& point : points) {
        // Each walk starts again from the gate, so one point out of reach does not spoil the walks
        // after it.
        agent.Warp(At("EntranceGate"));
        ASSERT_TRUE(agent.SetDestination(point->Position())) << point->Name();
        // At speed 3, 25 seconds allow a route of at most 75 units. Being within 1 unit counts as
        // arrived.
        EXPECT_TRUE(RunUntil([&] { return Distance(agent.Owner().Position(), point->Position()) < 1; }, 25))
            << point->Name() << " is out of reach";
    }
}

TEST_F(LevelTest, ThePlayerStartsInsideAndTheQueueFacesTheGate) {
    const Vec3 start = At("PlayerStart");
    // Fails if the start is left at the origin.
    EXPECT_GT(Length(start), 1);
    EXPECT_TRUE(navigation::FindPath(start, At("CheckStand")).IsComplete);
    for (const Handle<Object>& point : _level.Anchors("QueuePoint")) {
        const float yaw = point->Euler().y;
        // The smaller of yaw and 360 - yaw is the turn away from yaw 0 on either side: 350 gives
        // 10 and fails, 180 gives 180 and passes.
        EXPECT_GT(std::min(yaw, 360 - yaw), 30) << point->Name() << " faces yaw " << yaw;
    }
    const std::vector<Handle<Object>> queue = _level.Anchors("QueuePoint");
    ASSERT_EQ(queue.size(), 10u);
    for (std::size_t index = 1; index < queue.size(); ++index)
        EXPECT_GT(Distance(queue[index]->Position(), queue[index - 1]->Position()), 1) << queue[index]->Name();
}

TEST_F(LevelTest, WhatIsUnderfootSoundsOfItsPlace) {
    // Lists every surface that a small sphere at foot height touches. Triggers are included
    // because the patches may be felt without blocking, and colliders with no Surface are passed
    // over.
    const auto surfacesAt = [](Vec3 point) {
        std::vector<SurfaceType> types;
        for (const Handle<Collider>& collider :
             physics::OverlapSphere(point + axis::Up * 0.05f, 0.1f, LayerMask::All(), Triggers::Include))
            if (const Surface* surface = collider->Owner().Get<Surface>()) types.push_back(surface->Type);
        return types;
    };
    const std::pair<const char*, SurfaceType> places[] = {
        {"CheckStand", SurfaceType::Concrete},
        {"QueuePoint5", SurfaceType::Concrete},
        {"BedStand", SurfaceType::Wood},
        {"ScientistWork", SurfaceType::Tile},
        {"EliminationPoint", SurfaceType::Metal},
        {"Decontamination", SurfaceType::Metal},
        {"Pit", SurfaceType::Metal},
        {"CampCenter", SurfaceType::Dirt},
        {"ArenaCenter", SurfaceType::Sand},
    };
    // ElementsAre wants exactly one surface, so two patches overlapping at an anchor fail as
    // surely as the wrong type.
    for (const auto& [anchor, type] : places) EXPECT_THAT(surfacesAt(At(anchor)), testing::ElementsAre(type)) << anchor;
    EXPECT_THAT(surfacesAt(At("TeleportPoint")), testing::IsEmpty()) << "the yard is plain ground";

    // Bushes that walkers step into, in every part of the post.
    std::set<const Object*> bushes;
    for (float x = -25; x < 18; x += 0.25f) {
        for (float z = -26; z < 33; z += 0.25f) {
            // Only points that can be walked on are probed, so bushes behind walls do not add to
            // the count.
            if (!navigation::SamplePosition({x, 0, z}, 0.1f)) continue;
            for (const Handle<Collider>& collider :
                 physics::OverlapSphere({x, 0.05f, z}, 0.05f, LayerMask::All(), Triggers::Include)) {
                const Surface* surface = collider->Owner().Get<Surface>();
                if (surface && surface->Type == SurfaceType::Bushes) bushes.insert(&collider->Owner());
            }
        }
    }
    EXPECT_GE(bushes.size(), 8u);
}

TEST_F(LevelTest, TheDailyRoundIsShort) {
    const std::pair<const char*, float> longestWalks[] = {
        {"QueuePoint0", 8}, {"ToolTableStand", 4}, {"BedStand", 14},      {"ShopStand", 12},  {"SequoraStand", 12},
        {"PitStand", 16},   {"LabBed", 20},        {"ArenaEntrance", 16}, {"CampCenter", 18}, {"TeleportPoint", 6},
    };
    for (const auto& [anchor, metres] : longestWalks) {
        // Limits are on the route around obstacles, not the straight line, and all are measured
        // from the check stand.
        const NavPath path = navigation::FindPath(At("CheckStand"), At(anchor));
        EXPECT_TRUE(path.IsComplete) << anchor;
        EXPECT_LT(path.Length(), metres) << anchor;
    }
}

TEST_F(LevelTest, TheCampIsReachedOnlyThroughDecontamination) {
    const Vec3 tunnel = At("Decontamination");
    for (const char* start : {"CheckPoint", "PitStand", "LabBed"}) {
        for (const Handle<Object>& point : CampPoints()) {
            const std::vector<Vec3> corners = navigation::FindPath(At(start), point->Position()).Corners;
            // The camp lies at lower z than the tunnel, so this finds the first corner past it.
            // The starting points must lie on the near side, because the corner before this one is
            // read next.
            const auto beyond = std::ranges::find_if(corners, [&](Vec3 corner) { return corner.z < tunnel.z; });
            ASSERT_NE(beyond, corners.end());
            // Finds where the route crosses the tunnel's z. Between corners at z 4 and -2, with
            // the tunnel at 1, the fraction is 3 / 6 = 0.5, so x is halfway between theirs. It
            // must be within 1.1 of the tunnel's middle.
            const Vec3 crossing = Lerp(beyond[-1], *beyond, InverseLerp(beyond[-1].z, beyond->z, tunnel.z));
            EXPECT_NEAR(crossing.x, tunnel.x, 1.1f) << start << " to " << point->Name();
        }
    }
}

TEST_F(LevelTest, WalkersStayInsideTheWallsAndOnTheGround) {
    // The scan reaches well beyond the walls, which lie at -25 and 18 in x and -26 and 33 in z, so
    // that walkable ground outside them is found.
    for (float x = -39; x < 39; x += 0.5f) {
        for (float z = -39; z < 44; z += 0.5f) {
            const std::optional<Vec3> point = navigation::SamplePosition({x, 0, z}, 0.25f);
            if (!point) continue;
            ASSERT_TRUE(x > -25 && x < 18 && z > -26 && z < 33) << "a way out leads to " << x << ", " << z;
            // The ray starts 1 above the point and is 1.3 long, so it finds ground down to 0.3
            // below. Anything lower counts as a hole.
            const std::optional<RayHit> ground = physics::Raycast(*point + axis::Up, -axis::Up, 1.3f);
            ASSERT_TRUE(ground) << "a hole at " << x << ", " << z;
            // Bodies are carried and dropped everywhere people walk.
            ASSERT_NEAR(ground->Point.y, 0, 0.01f) << "a step at " << x << ", " << z;
        }
    }
}

TEST_F(LevelTest, ThoseHeldAreWithinReachThroughTheWire) {
    for (const Handle<Object>& place : _level.Anchors("SequoraPlace")) {
        // The chest is 1 above the place and the eye 2.3 in front of it at the same height. The
        // same line is tested twice: nothing in Surfaces may block it, while something in Barrier
        // must, which shows that the wire stands between them.
        const Vec3 chest = place->Position() + axis::Up, eye = chest + place->Forward() * 2.3f;
        EXPECT_FALSE(physics::Linecast(eye, chest, LayerMasks::Surfaces)) << place->Name();
        EXPECT_TRUE(physics::Linecast(eye, chest, LayerMask::Of(Layers::Barrier))) << place->Name();
    }
}

TEST_F(LevelTest, TheArenaHasRoomForAGiantAHordeAndTheChestsFlight) {
    // Each sphere is set a little higher than its radius so that flat floor is not counted: 2.5 -
    // 2.4 leaves 0.1 beneath it for the giant, and 1 - 0.6 leaves 0.4 for the horde.
    const auto isClear = [](Vec3 middle, float radius) {
        return physics::OverlapSphere(middle, radius, LayerMask::Of(Layers::Default, Layers::Barrier)).empty();
    };
    EXPECT_TRUE(isClear(At("BossSpawn") + axis::Up * 2.5f, 2.4f)) << "the giant";
    EXPECT_TRUE(isClear(At("ArenaCenter") + axis::Up * 2.5f, 2.4f)) << "the giant's fight";
    for (const Handle<Object>& spawn : _level.Anchors("HordeSpawn"))
        EXPECT_TRUE(isClear(spawn->Position() + axis::Up, 0.6f)) << spawn->Name();
    // The chest lands anywhere between these two, along world Z.
    const Vec3 nearest = At("ChestNearest"), farthest = At("ChestFarthest");
    // Equal x makes the line between the two anchors run along z, so the single sweep below covers
    // every landing place between them.
    EXPECT_NEAR(nearest.x, farthest.x, 0.01f);
    EXPECT_FALSE(physics::SphereCast(nearest + axis::Up, 0.6f, farthest - nearest, Distance(nearest, farthest)));
    EXPECT_TRUE(navigation::FindPath(At("ArenaStart"), farthest).IsComplete);
}

TEST_F(LevelTest, NoViewOfTheEmptyPostNeedsMoreThanTheLowestQualityAffords) {
    constexpr int MostDrawCalls = 70, MostTriangles = 80'000;
    // A fixed screen size and the lowest quality keep the counts comparable from run to run.
    Screen::Resize(1280, 720);
    Renderer& renderer = World::Get<Renderer>();
    renderer.SetQuality(0);
    Camera& camera = Object::Create("Eye").Add<Camera>();
    const std::vector<View> views = PostViews();
    // Without this, a list cut short would let the budget pass with few views drawn.
    ASSERT_GE(views.size(), 20u);
    for (const View& view : views) {
        // From far off first, so that the view's own frame must draw the shadows of the scenery as well.
        camera.Owner().SetPosition(view.Eye + Vec3(500, 0, 0));
        renderer.Draw();
        camera.Owner().SetPosition(view.Eye);
        // The turn depends on where the camera stands, so it comes after the move.
        camera.Owner().LookAt(view.Target);
        renderer.Draw();
        // A view that drew no shadows would look cheaper than it is, so the budgets below count
        // only if some were drawn.
        EXPECT_GT(renderer.Stats().ShadowCasters, 0) << view.Name;
        EXPECT_LE(renderer.Stats().DrawCalls, MostDrawCalls) << view.Name;
        EXPECT_LE(renderer.Stats().Triangles, MostTriangles) << view.Name;
    }
}

} // namespace
} // namespace sequora
