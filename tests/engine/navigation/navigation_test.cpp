/*
 * Builds a navigation mesh from a few triangles, then checks path queries, point sampling and
 * agents walking on it. The fixture loads the mesh before each test body, so queries and agents
 * share the same ground. Agents move only as frames run, and the tests track the closest approach
 * along the way, since the end positions alone would not show a collision.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// A 20 m square floor with a 2 m block in the middle, which paths go round.
class NavigationTest : public WorldTest {
protected:
    NavigationTest() {
        std::vector<Vec3> vertices{{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
        // Two triangles share the diagonal from corner 0 to corner 2, wound so that their normals
        // point up.
        std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};
        const Vec3 low(-1, 0, -1), high(1, 2, 1);
        // Taken before the block's corners are added, so it is 4 and the face numbers 0 to 7 below
        // become vertices 4 to 11.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The three bits of the number pick low or high for x, y and z: corner 5 is binary 101,
        // which gives (1, 0, 1).
        for (int corner = 0; corner < 8; ++corner)
            vertices.push_back({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
        for (const std::array<std::uint32_t, 4> face : {std::array<std::uint32_t, 4>{0, 4, 6, 2},
                                                        {1, 3, 7, 5},
                                                        {0, 1, 5, 4},
                                                        {2, 6, 7, 3},
                                                        {0, 2, 3, 1},
                                                        {4, 5, 7, 6}})
            indices.insert(indices.end(), {first + face[0], first + face[1], first + face[2], first + face[0],
                                           first + face[2], first + face[3]});
        navigation::Load(BuildNavMesh(vertices, indices, {.ReachableFrom = {{-8, 0, -8}}}));
    }

    NavAgent& Walker(Vec3 from) {
        Object& object = World::Current().SceneRoot().AddChild("walker", from);
        return object.Add<NavAgent>();
    }
};

TEST_F(NavigationTest, PathsGoRoundWhatStandsInTheWayAndEndNearestAnUnreachableGoal) {
    const NavPath path = navigation::FindPath({0, 0, -6}, {0, 0, 6});
    ASSERT_TRUE(path.IsComplete);
    EXPECT_GT(path.Corners.size(), 2u);
    // The straight line is 12 m, and a path that brushes the block's corners is 2 + 2 * sqrt(26),
    // about 12.2 m. The bound therefore also demands some clearance from the block.
    EXPECT_GT(path.Length(), 12.3f) << "round the block, not through it";
    EXPECT_LT(path.Length(), 14.5f);

    const NavPath inside = navigation::FindPath({0, 0, -6}, {0, 0, 0});
    // The goal is the block's centre, 1 m from its nearest side. The query still gives a path,
    // which ends outside.
    EXPECT_GT(Distance(inside.Corners.back(), Vec3(0)), 1) << "the inside of the block is no ground";
    EXPECT_FALSE(navigation::SamplePosition({0, 0, 30}, 2));
    EXPECT_THAT(*navigation::SamplePosition({3, 0.5f, 3}, 2), IsNear(Vec3(3, 0, 3), 0.2f));
}

TEST_F(NavigationTest, AnAgentArrivesStepsRoundAnObstacleAndCanBeStopped) {
    NavAgent& agent = Walker({-6, 0, -6});
    // The crate stands halfway along the straight line to the goal, so the agent has to leave that
    // line.
    Object& crate = World::Current().SceneRoot().AddChild("crate", {-6, 0, -3});
    crate.Add<NavObstacle>(0.6f);
    ASSERT_TRUE(agent.SetDestination({-6, 0, 0}));
    float closest = 100;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition doubles as a probe, noting the smallest distance each time it is
            // asked.
            closest = std::min(closest, Distance(Flat(agent.Owner().Position()), Flat(crate.Position())));
            return agent.RemainingDistance() < 0.1f;
        },
        10));
    EXPECT_GT(closest, 0.6f) << "it kept clear of the crate";
    EXPECT_THAT(agent.Owner().Position(), IsNear(Vec3(-6, 0, 0), 0.2f));

    agent.SetDestination({-6, 0, -8});
    RunFor(0.5f);
    agent.SetStopped(true);
    const Vec3 stopped = agent.Owner().Position();
    RunFor(1);
    // The tolerance leaves the agent a little room to come to a halt.
    EXPECT_THAT(agent.Owner().Position(), IsNear(stopped, 0.15f));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    // Both agents use the line z = 5, clear of the block, in opposite directions, so neither can
    // arrive without giving way.
    NavAgent& east = Walker({-8, 0, 5});
    NavAgent& west = Walker({8, 0, 5});
    east.SetDestination({8, 0, 5});
    west.SetDestination({-8, 0, 5});
    float closest = 100;
    ASSERT_TRUE(RunUntil(
        [&] {
            closest = std::min(closest, Distance(east.Owner().Position(), west.Owner().Position()));
            return east.RemainingDistance() < 0.2f && west.RemainingDistance() < 0.2f;
        },
        30));
    EXPECT_GT(closest, 0.45f);
}

} // namespace
} // namespace engine
