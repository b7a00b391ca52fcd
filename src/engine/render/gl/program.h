#pragma once

#include "engine/render/gl/textures.h"
#include "engine/render/material.h"

namespace engine::gl {

/// Units below these belong to materials.
inline constexpr int BatchTextureUnit = 8;
inline constexpr int StaticShadowUnit = 9;
inline constexpr int MovingShadowUnit = 10;
/// The bones of the figures that one call draws.
inline constexpr int PaletteUnit = 11;

/// What a program is put together from: content/shaders/lib/STAGE.vert and .frag, in which `#include SURFACE` stands
/// for content/shaders/SURFACE.glsl.
struct ProgramKey {
    std::string Stage;
    std::string Surface;
    /// Whole `#define` lines.
    std::string Defines;

    auto operator<=>(const ProgramKey&) const = default;
};

class Program {
public:
    /// A shader that does not compile is a FatalError.
    explicit Program(const ProgramKey& key);

    void Use() const;
    /// Sets every property, from the material or else from the shader's default. The program must be in use.
    void Apply(const Material& material, Textures& textures, Filtering filtering) const;
    /// -1, which OpenGL ignores, if the shader has no such uniform.
    int Location(const char* uniform) const;

private:
    struct Property {
        std::string Name;
        int Location;
        unsigned Type;
        Vec4 Default;
        int Unit;
    };

    void FindProperties(const std::string& source);

    Name<Kind::Program> _id;
    std::vector<Property> _properties;
};

} // namespace engine::gl
