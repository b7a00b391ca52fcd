#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_checks.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr glm::ivec2 ScreenSize{640, 360};

/// Figures of one model side by side on a grey floor, each in a pose of its own.
class CrowdDrawing : public WorldTest {
protected:
    CrowdDrawing() {
        Screen::Resize(ScreenSize.x, ScreenSize.y);
        World::Get<Renderer>().SetQuality(0);
        Object& ground = Object::Create("Ground");
        ground.SetPose({0, -0.002f, 0}, FromEuler({90, 0, 0}));
        ground.SetLocalScale(Vec3(40));
        MeshRenderer& floor = ground.Add<MeshRenderer>(Mesh::Quad(), Material::Create("lit"));
        floor.OwnMaterial().SetMainColor(Color::Hex(0x7A7466));
        floor.CastsShadow = false;

        Object& eye = Object::Create("Camera");
        eye.SetPosition({0, 1.4f, -7});
        camera = &eye.Add<Camera>();
        eye.LookAt({0, 0.9f, 0});
    }

    /// Standing `x` metres to the side, turned by `yaw` and walking from `seconds` into the clip.
    Object& AddFigure(float x, float yaw, float seconds) {
        Object& figure = Object::Create("Figure");
        figure.SetPose({x, 0, 0}, FromEuler({0, yaw, 0}));
        AddModelLook(figure, "people/anna");
        Animator& animator = figure.Add<Animator>("civilian/walk_easy");
        animator.Advance(seconds);
        figures.push_back(&figure);
        return figure;
    }

    Picture Shoot() {
        RunFrames();
        return World::Get<Renderer>().Capture();
    }

    glm::ivec2 OnScreen(Vec3 point) const { return PicturePoint(*camera, point, ScreenSize.y); }

    Camera* camera = nullptr;
    std::vector<Object*> figures;
};

TEST_F(CrowdDrawing, FiguresThatShareAMeshCostNoMoreCallsThanOneAndEachStandsInItsOwnPose) {
    AddFigure(0, 180, 0);
    Shoot();
    const int oneFigure = World::Get<Renderer>().Stats().DrawCalls;

    AddFigure(-1.6f, 150, 0.3f);
    AddFigure(1.6f, 230, 0.6f);
    const Picture all = Shoot();
    EXPECT_EQ(World::Get<Renderer>().Stats().DrawCalls, oneFigure);

    // Were the bones of one figure used for all, taking one away would leave the others' places unchanged or empty.
    for (Object* figure : figures) {
        const Vec3 chest = figure->Position() + Vec3(0, 1.2f, 0);
        figure->SetActive(false);
        EXPECT_GT(Changed(all, Shoot(), OnScreen(chest), 12), 150) << "the figure at x = " << figure->Position().x;
        figure->SetActive(true);
    }
    // A figure turned away shows its back: the pictures differ where it stands, so each has bones of its own.
    figures[1]->SetEuler({0, 330, 0});
    EXPECT_GT(Changed(all, Shoot(), OnScreen(figures[1]->Position() + Vec3(0, 1.5f, 0)), 12), 40);
}

TEST_F(CrowdDrawing, FiguresOfTheirOwnShapesShareTheCallsOfTheirMaterialsAndEachStandsInItsOwnPose) {
    AddFigure(0, 180, 0);
    Shoot();
    const int oneFigure = World::Get<Renderer>().Stats().Of(DrawnKind::Figure).DrawCalls;

    // Blend shapes give each renderer of these two a mesh of its own.
    for (const float x : {-1.6f, 1.6f}) {
        Object& figure = AddFigure(x, x < 0 ? 150 : 230, 0.4f);
        for (const Handle<MeshRenderer>& renderer : figure.GetAllInChildren<MeshRenderer>())
            for (int shape = 0; shape < renderer->BlendShapeCount(); ++shape)
                renderer->SetBlendShapeWeight(shape, x < 0 ? 40 : 70);
    }
    const Picture all = Shoot();
    EXPECT_EQ(World::Get<Renderer>().Stats().Of(DrawnKind::Figure).DrawCalls, oneFigure);
    // The head's skin and hair are shaped, so merged with the others'; were they posed by the first figure's bones,
    // they would be drawn on its head.
    for (Object* figure : figures) {
        const Vec3 head = figure->Position() + Vec3(0, 1.55f, 0);
        figure->SetActive(false);
        EXPECT_GT(Changed(all, Shoot(), OnScreen(head), 6), 40) << "the figure at x = " << figure->Position().x;
        figure->SetActive(true);
    }
}

TEST_F(CrowdDrawing, MovableThingsOfDifferentShapesUnderOneMaterialAreOneCallAndAMirroredOneFacesOutwards) {
    Shoot();
    const int floorOnly = World::Get<Renderer>().Stats().Of(DrawnKind::Moving).DrawCalls;
    const MaterialRef paint = Material::Create("lit");
    const auto add = [&](MeshRef mesh, Vec3 position, Vec3 scale) -> Object& {
        Object& thing = Object::Create("Thing");
        thing.SetPose(position, FromEuler({20, 35, 0}));
        thing.SetLocalScale(scale);
        thing.Add<MeshRenderer>(std::move(mesh), paint);
        return thing;
    };
    Object& cube = add(Mesh::Cube(), {-1.5f, 0.8f, 0}, Vec3(0.8f));
    add(Mesh::Sphere(), {0, 0.8f, 0}, Vec3(0.8f));
    Object& mirrored = add(Mesh::Cube(), {1.5f, 0.8f, 0}, {-0.8f, 0.8f, 0.8f});
    const Picture all = Shoot();
    EXPECT_EQ(World::Get<Renderer>().Stats().Of(DrawnKind::Moving).DrawCalls, floorOnly + 1);

    for (Object* thing : {&cube, &mirrored}) {
        thing->SetActive(false);
        EXPECT_GT(Changed(all, Shoot(), OnScreen(thing->Position()), 12), 150) << "at x = " << thing->Position().x;
        thing->SetActive(true);
    }
    // A cube is its own mirror image: turned inside out, it would show its far faces instead.
    mirrored.SetLocalScale(Vec3(0.8f));
    EXPECT_LT(Changed(all, Shoot(), OnScreen(mirrored.Position()), 30), 20);
    // Moved, it is drawn where it went.
    cube.SetPosition({-1.5f, 0.8f, 3});
    const Picture moved = Shoot();
    EXPECT_GT(Changed(all, moved, OnScreen({-1.5f, 0.8f, 0}), 12), 150);
}

} // namespace
} // namespace engine
