/*
 * Lays out the values that the shaders share in the very bytes that are uploaded, so members must
 * keep the order and types of the shader's block.
 */
#pragma once

#include "engine/render/frame.h"

namespace engine::gl {

/// The uniform block of lib/frame.glsl, which explains the fields.
struct FrameUniforms {
    explicit FrameUniforms(const Frame& frame);

    // Matrices and four-component vectors pack without padding; a lone float or Vec3 could shift
    // what follows.
    Mat4 WorldToClip{1};
    Mat4 WorldToStaticShadow{1};
    Mat4 WorldToMovingShadow{1};
    Vec4 Eye;
    Vec4 ScreenSize;
    Vec4 ShadowTexels;
    Vec4 TowardsSun;
    Vec4 SunLight;
    Vec4 SkyLight;
    Vec4 GroundLight;
    Vec4 Fog;
    Vec4 Haze;
    Vec4 Zenith;
    Vec4 Clouds;
    std::array<Vec4, QualityLevel::MostLights> LightPositions;
    std::array<Vec4, QualityLevel::MostLights> LightColors;
    std::array<Vec4, QualityLevel::MostLights> LightCones;
};

} // namespace engine::gl
