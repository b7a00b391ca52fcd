#pragma once

#include "engine/assets/model_data.h"
#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

/// Lower queues are drawn first; any number between these will do.
namespace queue {
inline constexpr int StencilMask = 1000;
inline constexpr int Opaque = 2000;
inline constexpr int Cutout = 2450;
/// From here on things are drawn after the sky, and far to near.
inline constexpr int Decal = 2600;
inline constexpr int Transparent = 3000;
/// From here on the stencil mask no longer hides anything.
inline constexpr int Unmasked = 3500;
} // namespace queue

/// What a material does with the stencil mask, the patch of the screen that the ultraviolet lamp shines on.
enum class StencilMode { Ignore, Write, Inside, Outside };

class Material;
using MaterialRef = std::shared_ptr<Material>;

/// A shader of content/shaders/ with values for its properties, the uniforms whose names start with "_". One that
/// is not set takes the shader's default. Materials are shared: change only a copy of your own.
class Material {
public:
    /// The queue follows from the blend mode.
    static MaterialRef Create(std::string shader, BlendMode blend = BlendMode::Opaque);
    /// Equal descriptions give the same material, so that their meshes are drawn together.
    static MaterialRef Shared(const MaterialData& data);
    MaterialRef Copy() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetVector(std::string_view name, Vec4 value);
    /// Null takes the texture away.
    void SetTexture(std::string_view name, TextureRef texture);

    /// What was never set reads as 0, white and null.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TextureRef GetTexture(std::string_view name) const;
    const Vec4* FindVector(std::string_view name) const;
    const auto& Textures() const { return _textures; }

    /// The property "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    bool IsSolid() const { return Blend == BlendMode::Opaque || Blend == BlendMode::Cutout; }

    std::string Shader;
    BlendMode Blend = BlendMode::Opaque;
    int Queue = queue::Opaque;
    StencilMode Stencil = StencilMode::Ignore;
    bool IsDoubleSided = false;
    /// False shows it through whatever stands in front, like lungs through a chest.
    bool TestsDepth = true;

private:
    std::map<std::string, Vec4, std::less<>> _vectors;
    std::map<std::string, TextureRef, std::less<>> _textures;
};

} // namespace engine
