/*
 * Draws one scene with shadows, an outline, sparks, a laser, a decal and canvas text through the
 * whole renderer, and judges each by comparing pictures taken with and without it. The fixture's
 * constructor builds the shared scene and lets it run for a second; each test then changes it
 * between calls to Shoot, which captures and also saves a PNG. A comparison looks only at a small
 * patch, so the positions, the camera and the patches in the tests depend on one another.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture_checks.h"
#include "engine/render/renderer.h"
#include "engine/render/stencil_mask.h"
#include "engine/render/texture.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr glm::ivec2 ScreenSize{1280, 720};
const Color OutlineTint = Color::Hex(0x30E0F0);

/// A walking figure in the sun beside a barrel and a crate, sparks, a laser and a panel of three scripts.
class Showcase : public WorldTest {
protected:
    Showcase() {
        Screen::Resize(ScreenSize.x, ScreenSize.y);
        Renderer& renderer = World::Get<Renderer>();
        renderer.SetQuality(2);
        // The shadow check relies on where the sun stands. At 35 degrees, a point 1 m high throws
        // its shadow 1 / tan 35, about 1.4 m away.
        renderer.Air.SunAzimuth = 120;
        renderer.Air.SunElevation = 35;

        Object& ground = Object::Create("Ground");
        // Two millimetres below zero, so the floor does not share a plane with things that rest at
        // y = 0, where equal depths would flicker.
        ground.SetPose({0, -0.002f, 0}, FromEuler({90, 0, 0}));
        ground.SetLocalScale(Vec3(60));
        MeshRenderer& floor = ground.Add<MeshRenderer>(Mesh::Quad(), Material::Create("lit"));
        floor.OwnMaterial().SetMainColor(Color::Hex(0x7A7466));
        floor.CastsShadow = false;

        Object& figure = Object::Create("Anna");
        figure.SetEuler({0, 200, 0});
        AddModelLook(figure, "people/anna");
        figure.Add<Animator>("civilian/walk_easy");

        barrel = &Object::Create("Barrel");
        barrel->SetPosition({1.1f, 0, 0.6f});
        AddModelLook(*barrel, "props/common/barrel");
        outline = &barrel->Add<Outline>(OutlineTint, 4);
        outline->Activate();
        crate = &Object::Create("Crate");
        crate->SetPose({-1.3f, 0, 0.9f}, FromEuler({0, 25, 0}));
        AddModelLook(*crate, "props/common/crate");

        Object& sparkSource = Object::Create("Sparks");
        sparkSource.SetPose(sparkPoint, FromEuler({-80, 0, 0}));
        sparks = &sparkSource.Add<ParticleSystem>(ParticleLook{.IsLooping = true,
                                                               .RatePerSecond = 120,
                                                               .Burst = 40,
                                                               .MaxParticles = 400,
                                                               .Lifetime = {0.6f, 1.2f},
                                                               .Speed = {1, 2.5f},
                                                               .Size = {0.04f, 0.09f},
                                                               .EndSize = 0.3f,
                                                               .StartColor = Color::Hex(0xFFD060),
                                                               .EndColor = Color::Hex(0xFF3010, 0),
                                                               .Gravity = 0.6f,
                                                               .Shape = ParticleShape::Cone,
                                                               .ConeAngle = 30,
                                                               .IsAdditive = true});

        Object& laserSource = Object::Create("Laser");
        laser = &laserSource.Add<LineRenderer>(0.012f, Color::Hex(0xFF2020));
        laser->IsAdditive = true;
        laser->Points = {{2.2f, 1.6f, -0.4f}, {0.05f, 1.3f, 0}};

        Object& eye = Object::Create("Camera");
        eye.SetPosition({0.4f, 1.55f, -3.6f});
        camera = &eye.Add<Camera>();
        eye.LookAt({0, 0.95f, 0.2f});

        Object& screen = Object::Create("Screen");
        screen.Add<Canvas>();
        Object& panel = Rect::Create(screen, "Panel", box::At(anchor::TopLeft, {24, -24}, {430, 190})).Owner();
        panel.Add<Image>("kit/plate", Color::Hex(0x1E2228, 0.9f));
        // One row each in Latin, Cyrillic and Chinese characters, since each script needs glyphs
        // of its own and each row is checked apart.
        const std::string lines[] = {"Checkpoint open: 3 waiting", "Пункт досмотра открыт", "检查站开放，三人等候"};
        for (int row = 0; row < 3; ++row) {
            Object& line =
                Rect::Create(panel, "Line", box::At(anchor::TopLeft, {20, -20.0f - 52 * row}, {390, 46})).Owner();
            texts.push_back(&line.Add<Text>(lines[row], TextStyle{.Size = 30, .Align = anchor::Left},
                                            row == 0 ? Color::Hex(0xFFC629) : Color::White()));
        }
        // Gives the sparks time to rise and spread before the first picture.
        RunFor(1);
    }

    // Frames run first, so that changes made since the last shot reach the picture. The folder is
    // found from the running executable, not from the working directory, and a later shot of the
    // same name overwrites the earlier one.
    Picture Shoot(const std::string& name) {
        RunFrames();
        Picture picture = World::Get<Renderer>().Capture();
        const std::filesystem::path folder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pictures" / "engine";
        std::filesystem::create_directories(folder);
        picture.SavePng(folder / (name + ".png"));
        return picture;
    }

    glm::ivec2 OnScreen(Vec3 point) const { return PicturePoint(*camera, point, ScreenSize.y); }

    // Initialised before the constructor's body, which places the source here; the test later
    // looks half a metre above it.
    const Vec3 sparkPoint{-0.5f, 0.05f, -1.1f};
    Object* barrel = nullptr;
    Object* crate = nullptr;
    Outline* outline = nullptr;
    ParticleSystem* sparks = nullptr;
    LineRenderer* laser = nullptr;
    Camera* camera = nullptr;
    std::vector<Text*> texts;
};

TEST_F(Showcase, EveryKindOfDrawingShowsAndEachCanBeTakenAway) {
    const Picture all = Shoot("showcase");
    ASSERT_EQ(glm::ivec2(all.Width, all.Height), ScreenSize);

    // The crate's shadow falls away from the sun, onto ground that is otherwise lit.
    const Vec3 awayFromSun = -Normalized(Flat(World::Get<Renderer>().Air.TowardsSun()));
    // Both samples are single pixels that must fall on bare ground, one in the shadow and one
    // clear of it. Moving the crate, the sun or the camera can put either on something else.
    const glm::ivec2 shadowed = OnScreen(crate->Position() + awayFromSun * 1.4f);
    const glm::ivec2 sunlit = OnScreen(crate->Position() + Vec3(0, 0, -1.2f));
    EXPECT_LT(Brightness(all.At(shadowed.x, shadowed.y)), 0.75f * Brightness(all.At(sunlit.x, sunlit.y)));

    // A plain Stop() would leave the flying sparks alive, so they are cleared as well. Everything
    // is taken away before one second picture, so each patch below must lie where its own item
    // makes the difference.
    sparks->Stop(true);
    laser->Width = 0;
    outline->Deactivate();
    for (Text* text : texts) text->SetText("");
    const Picture bare = Shoot("showcase-bare");
    EXPECT_GT(Changed(all, bare, OnScreen(sparkPoint + Vec3(0, 0.5f, 0)), 60), 150) << "sparks";
    // This is about the middle of the beam: from (2.2, 1.6, -0.4) to (0.05, 1.3, 0), x = 1.1 is
    // reached at y = 1.45 and z = -0.2.
    EXPECT_GT(Changed(all, bare, OnScreen({1.1f, 1.45f, -0.2f}), 8), 10) << "the laser";
    EXPECT_GT(Changed(all, bare, OnScreen(barrel->Position()) + glm::ivec2(0, 2), 90), 40) << "the outline";
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(Changed(all, bare, {24 + 20 + 150, 24 + 20 + 23 + 52 * row}, 20), 60) << "text row " << row;
}

TEST_F(Showcase, ALampRevealsAMarkOnlyWhereItShinesAndHeldThingsNeverSinkIntoWalls) {
    // A glowing ring on the crate's front, which shows only inside the lamp's ball.
    Object& markHolder = Object::Create("Mark");
    // The offset is turned with the crate, so the ring stays on its front face, 0.45 m up,
    // whatever the crate's angle.
    markHolder.SetPose(crate->Position() + crate->Rotation() * Vec3(0, 0.45f, -0.45f), crate->Rotation());
    Decal& mark = markHolder.Add<Decal>(Texture::Load("particles/ring"), Vec3(0.45f, 0.45f, 0.6f));
    mark.SetTint(Color::Hex(0xB060FF));
    mark.SetGlow(1);
    mark.ShowOnlyInsideStencil();
    Object& lamp = Object::Create("Lamp");
    AddStencilMask(lamp);
    lamp.SetLocalScale(Vec3(0.9f));
    lamp.SetPosition(markHolder.Position() + Vec3(0, 0, -0.2f));

    // A jerrycan in the hand, drawn by a camera of its own, through a wall that the eye stands against.
    constexpr Layer Hands(9);
    // The main camera gives up this layer and the hands camera draws nothing else, so the jerrycan
    // is drawn by one camera only, over the finished view of the other.
    camera->Mask = ~LayerMask::Of(Hands);
    Camera& handsCamera = camera->Owner().AddChild("HandsCamera").Add<Camera>();
    handsCamera.IsOverlay = true;
    handsCamera.Mask = LayerMask::Of(Hands);
    handsCamera.NearClip = 0.01f;
    Object& held = camera->Owner().AddChild("Held", {0.3f, -0.28f, 0.7f}, {0, -30, 0});
    held.SetLocalScale(Vec3(0.45f));
    AddModelLook(held, "props/common/jerrycan");
    // Set once the model is in place, so that the layer reaches the objects the model brought
    // along.
    held.SetLayerOfTree(Hands);
    Object& wall = camera->Owner().AddChild("Wall", {0, 0, 0.8f});
    MeshRenderer& wallLook = wall.Add<MeshRenderer>(Mesh::Quad(), Material::Create("lit"));
    wallLook.OwnMaterial().SetMainColor(Color::Hex(0x556070));
    wallLook.CastsShadow = false; // Its shadow would fall on what is held.
    wall.SetLocalScale(Vec3(0.5f, 0.6f, 1));
    wall.SetLocalPosition({0.3f, -0.3f, 0.7f}); // Through the middle of what is held.

    const Picture lit = Shoot("lamp-and-hands");
    // The lamp is moved far below the floor and nothing else changes, so a difference at the mark
    // comes from the lamp's reach.
    lamp.SetPosition({0, -20, 0});
    const Picture dark = Shoot("lamp-away");
    EXPECT_GT(Changed(lit, dark, OnScreen(markHolder.Position()), 30), 150) << "the mark shows in the lamp's light";
    // Measured while the jerrycan is still active, because the last comparison needs the same spot
    // after it is gone.
    const glm::ivec2 hand = OnScreen(DrawnBounds(held).Center());
    wall.SetActive(false);
    const Picture noWall = Shoot("hands-without-wall");
    // The patch is 40 by 40, or 1600 pixels: fewer than 40 may change with the wall, while more
    // than 800 must change with the jerrycan. The second bound shows that the patch is mostly
    // jerrycan, which gives the first its meaning.
    EXPECT_LT(Changed(dark, noWall, hand, 20), 40) << "the wall hides nothing of what is held";
    held.SetActive(false);
    EXPECT_GT(Changed(noWall, Shoot("no-hands"), hand, 20), 800) << "what is held is drawn";
}

} // namespace
} // namespace engine
