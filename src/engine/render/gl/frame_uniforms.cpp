/*
 * Turns the description of a frame into the numbers that its shaders share. Light colors are
 * squared and multiplied by their intensity, while fog, haze, zenith and cloud colors pass
 * unsquared; single numbers ride in the fourth component. WorldToClip and Eye are left to the
 * pipeline, which sets them for each view before it uploads the block.
 */
#include "engine/render/gl/frame_uniforms.h"

namespace engine::gl {
namespace {

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
/// The same square law as in lib/frame.glsl.
Vec3 Linear(Color color) { return Rgb(color) * Rgb(color); }

Mat4 WorldToMap(const std::optional<ShadowView>& view) {
    const Mat4 clipToMap = Compose(Vec3(0.5f), {}, Vec3(0.5f));
    // Scale 0 sends every point to -1, outside the 0 to 1 of a map, so without a view no point
    // finds a shadow.
    const Mat4 offTheMap = Compose(Vec3(-1), {}, Vec3(0));
    return view ? clipToMap * view->WorldToClip : offTheMap;
}

/// Scaled so that dot(cone.xyz, direction) + cone.w runs from 0 at the rim to 1 well inside.
Vec4 ConeOf(const FrameLight& light) {
    constexpr float BrightShare = 0.55f;
    // No cone: the zero direction leaves w alone, which gives 1 whichever way the point lies.
    if (light.SpotAngle <= 0) return {0, 0, 0, 1};
    const float half = glm::radians(light.SpotAngle / 2);
    // At a SpotAngle of 90, the rim at 45 degrees gives 0, 24.75 degrees gives 1, and the axis
    // about 1.46.
    return Vec4(light.Direction, -std::cos(half)) / (std::cos(half * BrightShare) - std::cos(half));
}

} // namespace

FrameUniforms::FrameUniforms(const Frame& frame)
    : WorldToStaticShadow(WorldToMap(frame.StaticShadows)), WorldToMovingShadow(WorldToMap(frame.MovingShadows)) {
    const Atmosphere& air = frame.Air;
    const auto texelOf = [](const std::optional<ShadowView>& view) {
        return view ? Vec2(view->TexelMetres, 1.0f / view->Resolution) : Vec2(0);
    };
    ScreenSize = {frame.Size, 0, 0};
    ShadowTexels = {texelOf(frame.StaticShadows), texelOf(frame.MovingShadows)};
    TowardsSun = {air.TowardsSun(), air.Exposure};
    SunLight = {Linear(air.SunColor) * air.SunIntensity, 0};
    SkyLight = {Linear(air.SkyLight) * air.AmbientIntensity, 0};
    GroundLight = {Linear(air.GroundLight) * air.AmbientIntensity, 0};
    Fog = {Rgb(air.FogColor), air.FogDensity};
    Haze = {Rgb(air.SunHaze), 1 / air.FogHeight};
    Zenith = {Rgb(air.Zenith), 0};
    Clouds = {Rgb(air.CloudColor), air.CloudCover};
    for (std::size_t index = 0; index < frame.Lights.size(); ++index) {
        const FrameLight& light = frame.Lights[index];
        // `at` throws on more lights than the block holds, before the unchecked writes below.
        LightPositions.at(index) = {light.Position, 1 / (light.Range * light.Range)};
        LightColors[index] = {Linear(light.Tint) * light.Intensity, 0};
        LightCones[index] = ConeOf(light);
    }
}

} // namespace engine::gl
