/*
 * Measures how a pale look changes the colour of a rendered face. Cheek sets up one person under a
 * fixed sun and camera, captures a picture and averages a patch of it; the test compares the
 * healthy and pale means through Lightness and Colourfulness. The means can be compared because
 * only the look differs between the two calls, and Cheek destroys its body and camera before it
 * returns.
 */
#include "engine/input/screen.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/world_test.h"

#include <fmt/core.h>

namespace sequora {
namespace {

using engine::Vec3;

/// One face up close in daylight, with the sick looks laid over its skin in turn.
class SickLooksTest : public WorldTest {
protected:
    /// The cheek's mean colour, 0..1, with the look laid over the skin ("skin_healthy" lays none).
    Vec3 Cheek(const std::string& person, const std::string& look) {
        // The patch averaged below is given in pixels of a 320 by 320 picture, so this size, the
        // eye's offset, its field of view and the patch bounds have to change together.
        engine::Screen::Resize(320, 320);
        engine::Renderer& renderer = engine::World::Get<engine::Renderer>();
        renderer.SetQuality(2);
        renderer.Air.SunAzimuth = 20;
        renderer.Air.SunElevation = 40;
        engine::Object& body = engine::Object::Create("Person");
        engine::AddModelLook(body, "people/" + person);
        for (const engine::Handle<engine::MeshRenderer>& part : body.GetAllInChildren<engine::MeshRenderer>())
            if (part->OwnMaterial().Shader == "skin")
                part->OwnMaterial().SetTexture("_SecondTex", engine::Texture::Load("people/looks/" + look));
        const Vec3 head = body.Require("head").Position() + Vec3(0, 0.06f, 0);
        engine::Object& eye = engine::Object::Create("Camera");
        eye.SetPosition(head + Vec3(0.12f, 0, 0.45f));
        eye.Add<engine::Camera>().SetFieldOfView(20);
        eye.LookAt(head);
        RunFrames(2);
        const engine::Picture picture = renderer.Capture();
        // The cheek nearer the camera, below the eye.
        Vec3 sum(0);
        int count = 0;
        // The patch is 30 by 30, so count ends at 900. Channels are scaled from 0..255 here: a
        // value of 51 adds 0.2 to its sum.
        for (int y = 175; y < 205; ++y)
            for (int x = 170; x < 200; ++x, ++count)
                for (int channel = 0; channel < 3; ++channel) sum[channel] += picture.At(x, y)[channel] / 255.0f;
        body.Destroy();
        eye.Destroy();
        return sum / static_cast<float>(count);
    }
};

// The weights add up to 1, so a grey of 0.5 gives 0.5.
float Lightness(Vec3 color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }
/// How far from grey: the spread of the channels against the brightest.
float Colourfulness(Vec3 color) {
    // The floor of 1e-3 keeps black from dividing by zero. A colour of 0.8, 0.6, 0.4 gives 0.4 /
    // 0.8 = 0.5, and a grey gives 0.
    return (std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b})) /
           std::max({color.r, color.g, color.b, 1e-3f});
}

TEST_F(SickLooksTest, PallorLightensEverySkinAndOnADarkOneStillReadsAsSkinNotGrey) {
    for (const auto& [person, isDark] : {std::pair{"anna", false}, {"chidi", true}, {"yaa", true}, {"emeka", true}}) {
        const Vec3 healthy = Cheek(person, "skin_healthy");
        const Vec3 pale = Cheek(person, "skin_pale");
        const std::string seen = fmt::format("{}: {:.2f} {:.2f} {:.2f} from {:.2f} {:.2f} {:.2f}", person, pale.r,
                                             pale.g, pale.b, healthy.r, healthy.g, healthy.b);
        EXPECT_GT(Lightness(pale), Lightness(healthy) + (isDark ? 0.1f : 0.02f)) << seen;
        EXPECT_LT(Colourfulness(pale), Colourfulness(healthy)) << seen << ": the blood drains from it";
        // The check above only sets a ceiling, which plain grey would pass; this floor rules grey
        // out for the dark skins.
        if (isDark) {
            EXPECT_GT(Colourfulness(pale), 0.2f) << seen;
        }
        EXPECT_GT(pale.r, pale.b + 0.05f) << seen << ": still warm";
    }
}

} // namespace
} // namespace sequora
