/*
 * Checks what textures keep in main memory and on the graphics card, and that letting data go does
 * not change what is seen. Show puts a texture on a quad, a capture uploads it, and the tests then
 * read HoldsPixels, MaskTexels or the renderer's TextureBytes. One rule runs through them: a
 * texture loaded from a file may be dropped and read again, while one made in memory or painted on
 * must be kept. The last two tests look at the sprite sheet and the surface textures themselves.
 */
#include "engine/canvas/sprite.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/textures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/binary.h"
#include "engine/storage/files.h"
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

    Object& Show(const TextureRef& texture, float x) {
        Object& quad = Object::Create("Quad");
        quad.SetPosition({x, 0, 0});
        // Unlit, so the colour in the picture comes from the texture and not from lamps or the
        // sun.
        MeshRenderer& renderer = quad.Add<MeshRenderer>(Mesh::Quad(), Material::Create("unlit"));
        renderer.OwnMaterial().SetTexture("_MainTex", texture);
        return quad;
    }

    /// The colour in the middle of the quad at `x`, in a picture of the world.
    static Pixel Middle(const Picture& picture, float x) {
        // In a picture 320 by 180, x = 0 gives column 160 and row 90.
        return picture.At(static_cast<int>(picture.Width * (0.5f + x / 4)), picture.Height / 2);
    }

    // The picture is thrown away; the capture is made for the upload it brings about.
    void Draw() {
        RunFrames();
        World::Get<Renderer>().Capture();
    }
};

TEST_F(TextureMemory, ABakedTextureLetsItsPixelsGoOnceUploadedAndReadsThemAgainWhenAsked) {
    const TextureRef baked = Texture::Load("particles/puff");
    // A copy, because the texture's own pixels are gone by the time they are compared.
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

    // Asked last, since reading the pixels decodes the file again and would upset the HoldsPixels
    // checks above.
    EXPECT_EQ(baked->Pixels().Pixels, original.Pixels);
}

TEST_F(TextureMemory, ATexturePaintedOnAfterItsUploadPaintsOnItsOwnPixelsAndKeepsThem) {
    const TextureRef baked = Texture::Load("particles/puff");
    const Picture original = baked->Pixels();
    Show(baked, 0);
    Draw();
    ASSERT_FALSE(baked->HoldsPixels());

    // The pixels have been let go, so they must be read back before the paste, or all but the red
    // corner would be lost. The far corner checked below shows that they were. Afterwards they
    // stay, as the file knows nothing of the red.
    baked->Paste(Picture::Filled(2, 2, {255, 0, 0, 255}), 0, 0);
    Draw();
    ASSERT_TRUE(baked->HoldsPixels());
    const Picture& painted = baked->Pixels();
    EXPECT_EQ(painted.At(1, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(painted.At(original.Width - 1, original.Height - 1),
              original.At(original.Width - 1, original.Height - 1));
}

TEST_F(TextureMemory, ABakedTextureThatNoFrameDrawsLeavesTheGraphicsCardAndComesBackFromItsFileWhenDrawnAgain) {
    const TextureRef baked = Texture::Load("particles/puff");
    const TextureRef made = Texture::Create(Picture::Filled(4, 4, {10, 20, 30, 255}));
    Object& bakedQuad = Show(baked, -0.6f);
    Object& madeQuad = Show(made, 0.6f);
    Renderer& renderer = World::Get<Renderer>();
    renderer.Backdrop = Color::Black(); // for a sky that stands still
    const Picture before = renderer.Capture();
    const std::int64_t bothBytes = renderer.Stats().TextureBytes;

    bakedQuad.SetActive(false);
    madeQuad.SetActive(false);
    renderer.SetDrawsEveryFrame(true);
    // The two runs close in on the limit: still held two frames short of UnusedFrames, gone once
    // it is reached.
    RunFrames(gl::Textures::UnusedFrames - 2);
    EXPECT_EQ(renderer.Stats().TextureBytes, bothBytes) << "not yet";
    RunFrames(2);
    // Four bytes for each texel of the baked texture are given back; the made one's 4 * 4 * 4 = 64
    // bytes remain.
    EXPECT_EQ(renderer.Stats().TextureBytes, bothBytes - std::int64_t{baked->Width()} * baked->Height() * 4)
        << "the made one has no file to come back from, and stays";

    bakedQuad.SetActive(true);
    madeQuad.SetActive(true);
    const Picture after = renderer.Capture();
    EXPECT_EQ(renderer.Stats().TextureBytes, bothBytes);
    EXPECT_EQ(after.Pixels, before.Pixels);
    EXPECT_FALSE(baked->HoldsPixels());
}

TEST_F(TextureMemory, ABakedTextureOnlySeenSmallIsHeldWithoutItsFinestLevelsAndLooksTheSame) {
    Renderer& renderer = World::Get<Renderer>();
    renderer.Backdrop = Color::Black();
    renderer.Capture();
    // Whatever the renderer holds without the cloth is taken off, so held() counts the cloth's
    // texels alone.
    const std::int64_t nothing = renderer.Stats().TextureBytes;
    const TextureRef cloth = Texture::Load("people/male_casualsuit01_diffuse");
    ASSERT_EQ(cloth->Size(), Vec2(512, 512));
    const auto held = [&] { return (renderer.Stats().TextureBytes - nothing) / 4; };

    Object& far = Show(cloth, 0);
    far.SetPosition({0, 0, 20});
    const Picture small = renderer.Capture();
    // From 512 down to 64 leaves out the three finest levels: 512, 256 and 128. The count covers
    // the largest level held, not the smaller mipmaps below it.
    EXPECT_EQ(held(), 64 * 64) << "a quad of a metre, 23 metres away, spans a few pixels";

    // Both quads share the texture, so the closer one decides how much is held. It stands to the
    // left, clear of the middle of the picture, where the far quad is compared.
    Object& near = Show(cloth, -1);
    near.SetPosition({-1, 0, -1.5f});
    const Picture whole = renderer.Capture();
    EXPECT_EQ(held(), 512 * 512) << "one that comes close takes all its detail at once";
    int most = 0;
    for (int y = small.Height / 2 - 3; y <= small.Height / 2 + 3; ++y)
        for (int x = small.Width / 2 - 3; x <= small.Width / 2 + 3; ++x)
            for (std::size_t channel = 0; channel < 3; ++channel)
                most = std::max(most, std::abs(small.At(x, y)[channel] - whole.At(x, y)[channel]));
    EXPECT_LE(most, 2) << "the far quad reads the same mipmaps either way";

    near.SetActive(false);
    renderer.SetDrawsEveryFrame(true);
    RunFrames(gl::Textures::UnusedFrames);
    renderer.Capture();
    EXPECT_EQ(held(), 64 * 64) << "once nothing shows more of it for a while";
}

TEST_F(TextureMemory, ATextureGivenAPictureOfAnotherSizeShowsTheNewOne) {
    const TextureRef texture = Texture::Create(Picture::Filled(2, 2, {250, 0, 0, 255}));
    Show(texture, 0);
    Renderer& renderer = World::Get<Renderer>();
    const Pixel red = Middle(renderer.Capture(), 0);
    EXPECT_GT(red[0], 200);
    texture->Replace(Picture::Filled(8, 4, {0, 0, 250, 255}));
    const Pixel blue = Middle(renderer.Capture(), 0);
    EXPECT_LT(blue[0], 50);
    EXPECT_GT(blue[2], 200);
}

TEST_F(TextureMemory, AMaskKeepsOneByteATexelWhichIsThePastedAlpha) {
    const TextureRef mask = Texture::CreateMask(5, 4);
    EXPECT_EQ(mask->MaskTexels(), std::vector<std::uint8_t>(20, 0));
    Picture mark = Picture::Filled(2, 2, {255, 255, 255, 90});
    mark.At(1, 1)[3] = 200;
    // Only the mark's left column lands inside the 5 by 4 mask, at indices 14 and 19. The texel
    // with alpha 200 would fall in column 5; the 18 zeros show that it did not wrap round into
    // another row.
    mask->Paste(mark, 4, 2);
    EXPECT_EQ(mask->MaskTexels()[2 * 5 + 4], 90);
    EXPECT_EQ(mask->MaskTexels()[3 * 5 + 4], 90) << "what falls outside is dropped";
    EXPECT_EQ(std::ranges::count(mask->MaskTexels(), 0), 18);
    Show(mask, 0);
    Draw();
    EXPECT_EQ(mask->MaskTexels()[2 * 5 + 4], 90) << "a mask keeps its texels once uploaded";
    // A mask has no colours to give, so asking for a picture of it throws.
    EXPECT_THROW(mask->Pixels(), std::logic_error);

    mask->Clear();
    EXPECT_EQ(mask->MaskTexels(), std::vector<std::uint8_t>(20, 0));
}

TEST_F(TextureMemory, ThePostersAreTexturesOfTheirOwnAndTheSheetEndsWhereItsDrawingsDo) {
    const Sprite& poster = Sprite::Find("ads/poster_tall");
    const Vec2 sheet = Texture::Load(SpriteSheet::TextureName)->Size();
    EXPECT_EQ(poster.Source->Name(), "ads/poster_tall");
    EXPECT_EQ(poster.Source->Size(), Vec2(720, 1280));
    float lowest = 0;
    for (const auto& [name, entry] : FromBinary<SpriteSheet>(ReadContent(SpriteSheet::File)).Entries) {
        const Vec2 pixels = entry.Uv.Size() * sheet;
        // Bigger drawings must stay off the sheet: the poster's 720 * 1280 = 921600 texels are
        // well over the 262144 allowed.
        EXPECT_LE(pixels.x * pixels.y, 512 * 512) << name;
        lowest = std::max(lowest, entry.Uv.Max.y * sheet.y);
    }
    EXPECT_GT(lowest, sheet.y - 16) << "no empty rows below the drawings";
}

TEST_F(TextureMemory, TheReliefHasALayerForEachLayerOfColourAtHalfItsDetail) {
    const TextureRef colours = Texture::Load("surfaces");
    const TextureRef relief = Texture::Load("surfaces_relief");
    EXPECT_EQ(relief->Width() * 2, colours->Width());
    // With square layers stacked downwards, height over width is their number, so equal quotients
    // mean as many layers in both.
    EXPECT_EQ(relief->Height() / relief->Width(), colours->Height() / colours->Width());
}

} // namespace
} // namespace engine
