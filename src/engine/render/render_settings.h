#pragma once

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

#include <array>

namespace engine {

class JsonIn;

/// The light, sky and air of a scene: settings/render/atmosphere.json.
struct Atmosphere {
    /// Degrees above the horizon, and the yaw at which one faces the sun.
    float SunElevation = 30;
    float SunAzimuth = 0;
    Color SunColor;
    float SunIntensity = 3;
    /// The fill light from above and from below.
    Color SkyLight;
    Color GroundLight;
    float AmbientIntensity = 1;
    Color Zenith;
    Color CloudColor;
    float CloudCover = 0.5f;
    /// The horizon has the fog's colour, which turns to SunHaze towards the sun.
    Color FogColor;
    Color SunHaze;
    /// Per metre at height 0; it thins by 1/e every FogHeight metres.
    float FogDensity = 0;
    float FogHeight = 20;
    float Exposure = 1;
    ENGINE_FIELDS(SunElevation, SunAzimuth, SunColor, SunIntensity, SkyLight, GroundLight, AmbientIntensity, Zenith,
                  CloudColor, CloudCover, FogColor, SunHaze, FogDensity, FogHeight, Exposure)

    Vec3 TowardsSun() const { return FromEuler({-SunElevation, SunAzimuth, 0}) * axis::Forward; }
    void Check(const JsonIn& in) const;
};

/// A square of sun shadows round the camera.
struct ShadowSettings {
    int Resolution = 1024;
    /// Metres from its middle to an edge.
    float Range = 10;
    ENGINE_FIELDS(Resolution, Range)

    void Check(const JsonIn& in) const;
};

struct QualityLevel {
    static constexpr int MostLights = 4;

    std::string Name;
    /// Samples per pixel for smooth edges, with a graphics card and without one.
    int Samples = 1;
    int SoftwareSamples = 1;
    /// Without a graphics card, a taller scene is drawn at this height and stretched. The canvas stays sharp.
    int SoftwareHeight = 720;
    ShadowSettings StaticShadows;
    ShadowSettings MovingShadows;
    bool HasSoftShadows = false;
    /// Blends between mipmaps.
    bool HasFineTextures = false;
    int Lights = 2;
    /// Multiplies the distances at which levels of detail change.
    float DetailRange = 1;
    /// At most this many figures, the nearest, draw their finest level; any others that near draw the next.
    int FineFigures = 8;
    ENGINE_FIELDS(Name, Samples, SoftwareSamples, SoftwareHeight, StaticShadows, MovingShadows, HasSoftShadows,
                  HasFineTextures, Lights, DetailRange, FineFigures)

    void Check(const JsonIn& in) const;
};

/// settings/render/quality.json, lowest first.
struct QualitySettings {
    std::array<QualityLevel, 3> Levels;
    ENGINE_FIELDS(Levels)
};

} // namespace engine
