#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Quads in front of a camera, each showing one texture.
class TextureMemory : public WorldTest {
protected:
    TextureMemory() {
        Screen::Resize(320, 180);
        Object& eye = Object::Create("Camera");
        eye.SetPosition({0, 0, -3});
        eye.Add<Camera>();
        eye.LookAt({0, 0, 0});
    }

    void Show(const TextureRef& texture, float x) {
        Object& quad = Object::Create("Quad");
        quad.SetPosition({x, 0, 0});
        MeshRenderer& renderer = quad.Add<MeshRenderer>(Mesh::Quad(), Material::Create("unlit"));
        renderer.OwnMaterial().SetTexture("_MainTex", texture);
    }

    void Draw() {
        RunFrames();
        World::Get<Renderer>().Capture();
    }
};

TEST_F(TextureMemory, ABakedTextureLetsItsPixelsGoOnceUploadedAndReadsThemAgainWhenAsked) {
    const TextureRef baked = Texture::Load("particles/puff");
    const Picture original = baked->Pixels();
    const TextureRef made = Texture::Create(Picture::Filled(4, 4, {10, 20, 30, 255}));
    Show(baked, -0.6f);
    Show(made, 0.6f);

    Draw();
    EXPECT_FALSE(baked->HoldsPixels());
    EXPECT_EQ(baked->Width(), original.Width);
    EXPECT_FALSE(baked->HoldsPixels()) << "its size is known without decoding it again";
    Draw();
    EXPECT_FALSE(baked->HoldsPixels()) << "an unchanged texture is not read again at every frame";
    EXPECT_TRUE(made->HoldsPixels()) << "a texture made in memory has no file to come back from";

    EXPECT_EQ(baked->Pixels().Pixels, original.Pixels);
}

TEST_F(TextureMemory, ATexturePaintedOnAfterItsUploadPaintsOnItsOwnPixelsAndKeepsThem) {
    const TextureRef baked = Texture::Load("particles/puff");
    const Picture original = baked->Pixels();
    Show(baked, 0);
    Draw();
    ASSERT_FALSE(baked->HoldsPixels());

    baked->Paste(Picture::Filled(2, 2, {255, 0, 0, 255}), 0, 0);
    Draw();
    ASSERT_TRUE(baked->HoldsPixels());
    const Picture& painted = baked->Pixels();
    EXPECT_EQ(painted.At(1, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(painted.At(original.Width - 1, original.Height - 1),
              original.At(original.Width - 1, original.Height - 1));
}

} // namespace
} // namespace engine
