/*
 * Plans frames without capturing a picture and checks what the planner put in them: which meshes
 * at which level, which shadow casters, outlines, see-through draws and lamps. PlanView keeps the
 * whole frame in `planned` and hands back a copy of its first view; tests take draws from that
 * copy, but shadows and lights from `planned`, which holds the latest plan only. A change to the
 * world, the camera or the quality therefore shows only after another PlanView. Draws are traced
 * back to their renderers by comparing skin, mesh, material or matrix.
 */
#include "engine/core/time.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/frame_planner.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occluder.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Plans frames for a camera at the origin that looks along +Z.
class FramePlannerTest : public WorldTest {
protected:
    // The frame is built afresh from the renderer's current air, quality and backdrop, so a
    // SetQuality takes effect on the next call. Returning the view by value keeps it usable after
    // a later call overwrites `planned`.
    FrameView PlanView() {
        Frame frame{{1280, 720}, Time::Now(), renderer.Air, renderer.CurrentQuality(), renderer.Backdrop};
        FramePlanner().Plan(frame);
        planned = std::move(frame);
        return planned.Views.at(0);
    }

    // A model may bring several renderers; the first one stands for the figure, so the model must
    // have at least one. Each figure is named "figure", so finding one by name suits a test that
    // has a single figure.
    MeshRenderer& Figure(Vec3 position) {
        Object& figure = World::Current().SceneRoot().AddChild("figure", position);
        AddModelLook(figure, "people/anna");
        return *figure.GetAllInChildren<MeshRenderer>().front();
    }

    // Materials are told apart by address, so a copy with the same settings is not counted as the
    // original.
    static int CountOf(const std::vector<MeshDraw>& draws, const Material* look) {
        return static_cast<int>(std::ranges::count(draws, look, &MeshDraw::Look));
    }

    Renderer& renderer = World::Get<Renderer>();
    // Created after the base fixture is constructed and left at its initial pose. Tests change its
    // mask or move its owner between plans.
    Camera& camera = Object::Create("Eye").Add<Camera>();
    Frame planned;
};

TEST_F(FramePlannerTest, WhatIsOutOfViewIsLeftOutAndFarFiguresTakeACoarserLevel) {
    MeshRenderer& near = Figure({0, 0, 1.5f});
    MeshRenderer& far = Figure({0, 0, 60});
    MeshRenderer& behind = Figure({0, 0, -5});
    // With three levels the far figure's expected level, LevelCount() - 2, is 1 or more, so it
    // cannot be mistaken for the finest.
    ASSERT_GE(near.LevelCount(), 3);
    FrameView view = PlanView();
    // The figures come from one model, so a matching mesh alone could belong to another of them;
    // the owner's matrix settles whose draw it is. `view` is captured by reference, so once it is
    // reassigned the lambda searches the new plan. -1 means that no level of the renderer is
    // drawn.
    const auto levelOf = [&view](MeshRenderer& renderer) -> int {
        for (const MeshDraw& draw : view.Solid)
            for (int level = 0; level < renderer.LevelCount(); ++level)
                if (draw.Geometry == renderer.MeshAt(level) && draw.Matrix == renderer.Owner().Matrix()) return level;
        return -1;
    };
    EXPECT_EQ(levelOf(near), 0);
    EXPECT_EQ(levelOf(far), far.LevelCount() - 2) << "a person's last level is only its shadow's outline";
    EXPECT_EQ(levelOf(behind), -1);
    EXPECT_NE(std::ranges::find(view.Solid, near.GetSkin().get(), &MeshDraw::Bones), view.Solid.end())
        << "a figure is posed by its skin";

    // Layer 3 leaves the mask and only the near figure moves to it. The far one must still be
    // drawn, which rules out a mask that drops everything.
    camera.Mask = ~LayerMask::Of(Layer(3));
    near.Owner().SetLayerOfTree(Layer(3));
    view = PlanView();
    EXPECT_EQ(levelOf(near), -1) << "a camera draws only the layers of its mask";
    EXPECT_GT(levelOf(far), 0);
}

TEST_F(FramePlannerTest, OnlyTheNearestFewFiguresDrawTheirFinestLevel) {
    // A camp's tent: people on the beds on either side and ahead, all near enough for the finest level.
    std::vector<MeshRenderer*> figures;
    // These stand about 1.71, 1.12, 1.36 and 1.90 m from the eye, so the nearest two are the
    // second and third. The list is not in order of distance, so choosing the first two figures
    // planned would fail.
    for (const Vec3 at : {Vec3(0.6f, 0, 1.6f), Vec3(-0.5f, 0, 1.0f), Vec3(0.4f, 0, 1.3f), Vec3(-0.6f, 0, 1.8f)})
        figures.push_back(&Figure(at));
    const auto levels = [&] {
        const FrameView view = PlanView();
        std::vector<int> found;
        for (MeshRenderer* figure : figures) {
            const auto draw = std::ranges::find(view.Solid, figure->GetSkin().get(), &MeshDraw::Bones);
            int level = 0;
            // Counts up to the level whose mesh was drawn. A result equal to LevelCount() means
            // the drawn mesh is none of the figure's levels, and -1 means it has no draw; neither
            // matches the expected lists.
            while (draw != view.Solid.end() && level < figure->LevelCount() && figure->MeshAt(level) != draw->Geometry)
                ++level;
            found.push_back(draw == view.Solid.end() ? -1 : level);
        }
        return found;
    };
    renderer.SetQuality(0);
    // The list expected below rests on this budget of two, so a changed quality setting stops the
    // test here instead of failing it obscurely.
    ASSERT_EQ(renderer.CurrentQuality().FineFigures, 2);
    EXPECT_THAT(levels(), testing::ElementsAre(1, 0, 0, 1));
    renderer.SetQuality(2);
    EXPECT_THAT(levels(), testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(FramePlannerTest, AnOwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    Object& left = World::Current().SceneRoot().AddChild("left", {-1, 0, 5});
    Object& right = World::Current().SceneRoot().AddChild("right", {1, 0, 5});
    const MaterialRef shared = Material::Create("lit");
    MeshRenderer& plain = left.Add<MeshRenderer>(Mesh::Quad(), shared);
    MeshRenderer& marked = right.Add<MeshRenderer>(Mesh::Quad(), shared);
    // Asking for the own material is what parts `marked` from `shared`; from then on its
    // SharedMaterial() gives the copy, which the checks below compare.
    marked.OwnMaterial().SetColor("_Color", Color::Hex(0xFF0000));
    EXPECT_EQ(plain.SharedMaterial(), shared);
    EXPECT_NE(marked.SharedMaterial(), shared);
    EXPECT_EQ(shared->FindVector("_Color"), nullptr) << "the shared one keeps its default";
    const FrameView view = PlanView();
    // Had both quads kept the shared material, this count would be 2 and the next would count the
    // same draws again.
    EXPECT_EQ(CountOf(view.Solid, shared.get()), 1);
    EXPECT_EQ(CountOf(view.Solid, marked.SharedMaterial().get()), 1);
}

TEST_F(FramePlannerTest, ShadowsOutlinesAndTransparentThingsAreEachPlannedApart) {
    MeshRenderer& figure = Figure({0, 0, 4});
    Object& glass = World::Current().SceneRoot().AddChild("glass", {0, 1, 2});
    const MaterialRef clear = Material::Create("lit", BlendMode::Alpha);
    glass.Add<MeshRenderer>(Mesh::Quad(), clear);
    // The nearer quad was added first, so drawing in order of creation would put the one at 2 m
    // before the one at 8 m. Blending mixes a surface with what is already drawn behind it, so the
    // farther one has to come first.
    Object& pane = World::Current().SceneRoot().AddChild("pane", {0, 1, 8});
    pane.Add<MeshRenderer>(Mesh::Quad(), clear);
    Object& figureRoot = *World::Current().SceneRoot().Find("figure");
    Outline& outline = figureRoot.Add<Outline>();

    FrameView view = PlanView();
    EXPECT_TRUE(view.Outlines.empty()) << "an outline starts switched off";
    std::vector<float> panes;
    // A blended draw may hold something other than a mesh, which get_if passes over. Comparing the
    // material then leaves out any see-through parts of the figure.
    for (const BlendedDraw& draw : view.Blended)
        if (const auto* mesh = std::get_if<MeshDraw>(&draw.What); mesh && mesh->Look == clear.get())
            panes.push_back(draw.Distance);
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_GT(panes[0], panes[1]) << "far to near";
    // Reads `planned`, not `view`, so it answers for the latest PlanView. A frame without a moving
    // shadow pass counts as casting nothing.
    const auto casts = [&](const MeshRenderer& renderer) {
        return planned.MovingShadows && std::ranges::any_of(planned.MovingShadows->Casters, [&](const MeshDraw& draw) {
                   return draw.Bones == renderer.GetSkin().get();
               });
    };
    EXPECT_TRUE(casts(figure));
    const auto caster = std::ranges::find(planned.MovingShadows->Casters, figure.GetSkin().get(), &MeshDraw::Bones);
    EXPECT_EQ(caster->Geometry, figure.MeshAt(figure.LevelCount() - 1)) << "a figure casts its coarsest outline";

    outline.Activate();
    // Switched off on every part, and before the next plan, since casts() sees the change only
    // once `planned` is replaced.
    for (const Handle<MeshRenderer>& part : figureRoot.GetAllInChildren<MeshRenderer>()) part->CastsShadow = false;
    view = PlanView();
    EXPECT_FALSE(view.Outlines.empty());
    EXPECT_FALSE(casts(figure));
}

TEST_F(FramePlannerTest, WhatIsMarkedStaticIsDrawnAsSuchUntilItMoves) {
    Object& crate = World::Current().SceneRoot().AddChild("crate", {0, 0, 5});
    AddModelLook(crate, "props/common/crate");
    MarkStatic(crate);
    const auto staticDraws = [&] {
        const FrameView view = PlanView();
        return std::ranges::count_if(view.Solid,
                                     [](const MeshDraw& draw) { return static_cast<bool>(draw.StaticOwner); });
    };
    const auto marked = staticDraws();
    EXPECT_GT(marked, 0);
    // `planned` still holds the frame that staticDraws() has just made, so its shadows can be read
    // without planning again.
    ASSERT_TRUE(planned.StaticShadows);
    EXPECT_FALSE(planned.StaticShadows->Casters.empty()) << "its shadow is kept in the still map";
    // At z = 6 the crate is still straight ahead of the eye, so a count of 0 cannot come from its
    // having left the view.
    crate.SetPosition({0, 0, 6});
    EXPECT_EQ(staticDraws(), 0) << "having moved, it is drawn as anything else";
}

TEST_F(FramePlannerTest, AFigureWhollyBehindAWallIsLeftOutAndDrawnOnTheFrameItShows) {
    // A wall 6 m wide and 4 m high, 5 m ahead, and a person 10 m ahead walking out past its right end.
    Occluder& wall = World::Current().SceneRoot().AddChild("wall", {0, 1, 5}).Add<Occluder>(Vec3(6, 4, 0.2f));
    Object& figure = World::Current().SceneRoot().AddChild("figure", {0, 0, 10});
    AddModelLook(figure, "people/anna");
    // Compares meshes alone, without the matrix, which is enough because this world holds one
    // figure.
    const auto isDrawn = [](const FrameView& view, MeshRenderer& piece) {
        return std::ranges::any_of(view.Solid, [&](const MeshDraw& draw) {
            for (int level = 0; level < piece.LevelCount(); ++level)
                if (draw.Geometry == piece.MeshAt(level)) return true;
            return false;
        });
    };
    // Those drawn at this distance with no wall.
    wall.SetEnabled(false);
    // Taken with the wall off, this is the set the later counts are measured against. A piece not
    // drawn at this distance even in the open would otherwise look like one the wall hid.
    std::vector<Handle<MeshRenderer>> pieces;
    for (const FrameView view = PlanView(); const Handle<MeshRenderer>& piece : figure.GetAllInChildren<MeshRenderer>())
        if (isDrawn(view, *piece)) pieces.push_back(piece);
    ASSERT_GE(pieces.size(), 3u);
    wall.SetEnabled(true);
    const auto drawnPieces = [&] {
        const FrameView view = PlanView();
        return std::ranges::count_if(pieces, [&](const Handle<MeshRenderer>& piece) { return isDrawn(view, *piece); });
    };
    // Counts the corners of a piece's box left of the sight line past the wall's right edge; at z
    // = 10 that line is at x = 30 / 4.9, about 6.12 m. Height needs no test: the wall spans y = -1
    // to 3, which at 10 m covers about -2 to 6.1 m, more than a person's height. 8 means wholly
    // hidden, 1 to 7 half out.
    const auto cornersBehind = [&](const MeshRenderer& piece) {
        const BoundingBox& bounds = piece.Bounds();
        int behind = 0;
        // Seen from the eye at the origin, the wall ends at its near face's right edge, x = 3 m at z = 4.9 m.
        for (int corner = 0; corner < 8; ++corner)
            behind += bounds.Corner(corner).x < 3 * bounds.Corner(corner).z / 4.9f;
        return behind;
    };
    EXPECT_EQ(drawnPieces(), 0) << "nothing of it shows";
    int stepsHalfOut = 0;
    // Steps of 5 cm are fine enough to catch pieces partly past the edge near x = 6.12, and going
    // on to 8 leaves room for the whole figure to come out.
    for (float x = 0; x <= 8; x += 0.05f) {
        figure.SetPosition({x, 0, 10});
        const FrameView view = PlanView();
        int showing = 0;
        for (const Handle<MeshRenderer>& piece : pieces) {
            const int behind = cornersBehind(*piece);
            // Only one direction is asserted: a hidden piece may be drawn without harm, but one
            // that shows must not be left out.
            if (behind == 8) continue;
            ++showing;
            stepsHalfOut += behind > 0;
            ASSERT_TRUE(isDrawn(view, *piece)) << "at x = " << x << ", a piece that shows past the wall is left out";
        }
        // Stopping here leaves the figure where each piece shows at least in part, which the count
        // after the loop relies on.
        if (showing == std::ssize(pieces)) break;
    }
    EXPECT_GT(stepsHalfOut, 0) << "it was half out for a while, and drawn then";
    EXPECT_EQ(drawnPieces(), std::ssize(pieces));

    figure.SetPosition({0, 0, 10});
    // The wall hides heights up to about 6.12 m at this distance, so at four times the size anyone
    // taller than about 1.53 m rises above it.
    figure.SetLocalScale(Vec3(4));
    EXPECT_GT(drawnPieces(), 0) << "a giant's head shows over the wall";
    figure.SetLocalScale(Vec3(1));
    // The wall's box runs from z = 4.9 to 5.1, so z = 5 is inside it. At z = 7, further down, the
    // wall is behind the eye, which looks along +Z towards the figure at 10.
    camera.Owner().SetPosition({0, 0, 5});
    EXPECT_EQ(drawnPieces(), std::ssize(pieces)) << "from within the wall's box, it hides nothing";
    camera.Owner().SetPosition({0, 0, 7});
    EXPECT_EQ(drawnPieces(), std::ssize(pieces)) << "nor what is between it and the eye";
}

TEST_F(FramePlannerTest, EachQualityLevelKeepsDetailFartherAndLightsMoreLamps) {
    MeshRenderer& figure = Figure({0, 0, 22});
    // Six lamps with intensities 1 to 6, more than the four lit at the highest quality tried, so
    // the planner has to choose at each level. The strongest is added last, so keeping the first
    // ones found would fail.
    for (int lamp = 0; lamp < 6; ++lamp)
        World::Current().SceneRoot().AddChild("lamp", {lamp - 3.0f, 2, 6}).Add<Light>(Color::White(), 1 + lamp, 8);
    std::vector<int> levels, lights;
    for (int quality = 0; quality < 3; ++quality) {
        renderer.SetQuality(quality);
        const FrameView view = PlanView();
        const auto draw = std::ranges::find(view.Solid, figure.GetSkin().get(), &MeshDraw::Bones);
        ASSERT_NE(draw, view.Solid.end());
        int level = 0;
        while (level < figure.LevelCount() && figure.MeshAt(level) != draw->Geometry) ++level;
        levels.push_back(level);
        lights.push_back(static_cast<int>(planned.Lights.size()));
        EXPECT_EQ(planned.Lights.front().Intensity, 6) << "the strongest lamp is always lit";
    }
    // Neighbouring qualities may pick the same level at this distance, but from the lowest to the
    // highest the figure must gain detail.
    EXPECT_GE(levels[0], levels[1]);
    EXPECT_GT(levels[0], levels[2]);
    EXPECT_THAT(lights, testing::ElementsAre(2, 3, 4));
}

} // namespace
} // namespace engine
