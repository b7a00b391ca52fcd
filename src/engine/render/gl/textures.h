#pragma once

#include "engine/render/gl/mirror.h"
#include "engine/render/gl/name.h"
#include "engine/render/render_stats.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// How one draw reads its textures.
struct Filtering {
    bool MayRepeat = true;
    bool BlendsMipmaps = true;
};

/// Uploads textures when they are first used or have changed, and binds them.
class Textures {
public:
    Textures();

    /// Null binds plain white.
    void Bind(int unit, const TextureRef& texture, bool asArray, Filtering filtering);
    /// Frees what is no longer used, and counts the rest.
    void Sweep(RenderStats& stats);

private:
    enum Mipmaps { NoMipmaps, NearestMipmap, BlendedMipmaps, MipmapModes };
    struct Uploaded {
        Name<Kind::Texture> Id;
        int Width = 0;
        int Height = 0;
        int BytesPerTexel = sizeof(Pixel);
    };

    static void Update(Uploaded& uploaded, Texture& texture, bool asArray);
    static void UpdateMask(const Uploaded& uploaded, const Texture& mask, Texture::Rows rows, bool isResized);

    TextureRef _white;
    Mirror<Texture, Uploaded> _flat;
    Mirror<Texture, Uploaded> _arrays;
    Name<Kind::Sampler> _samplers[2][MipmapModes];
};

} // namespace engine::gl
