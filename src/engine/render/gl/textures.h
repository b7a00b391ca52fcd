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
    /// The most texels along a side of a texture that the draw can show; 0 if that is not known, which shows all.
    int Texels = 0;
};

/// Uploads textures when they are first used or have changed, and binds them.
class Textures {
public:
    /// A baked texture that no frame has drawn for so long leaves the graphics card, which on a machine without one
    /// is the program's own memory, and comes back from its file when it is drawn again: ten seconds at 60 frames a
    /// second, long enough for the player to look away and back, as at the check stand, without reading the file
    /// again.
    static constexpr int UnusedFrames = 600;
    /// A baked texture with mipmaps, drawn only on things that are small on the screen, is held without its finest
    /// levels, down to this side, as long as no draw shows more of it.
    static constexpr int LeastTexels = 64;

    Textures();

    /// Null binds plain white.
    void Bind(int unit, const TextureRef& texture, bool asArray, Filtering filtering);
    /// Ends a frame: frees what is no longer used or has not been drawn for UnusedFrames, and counts the rest.
    void Sweep(RenderStats& stats);

private:
    enum Mipmaps { NoMipmaps, NearestMipmap, BlendedMipmaps, MipmapModes };
    struct Uploaded {
        Name<Kind::Texture> Id;
        int Width = 0;
        int Height = 0;
        int BytesPerTexel = sizeof(Pixel);
        /// The frame that last bound it, and the last one that showed all of the detail held.
        int BoundIn = 0;
        int NeededIn = 0;
    };

    /// The longer side at which the texture is to be held for the draw: the detail that it shows, or more if more is
    /// held already.
    int SideFor(const Texture& texture, bool asArray, Filtering filtering, Uploaded& uploaded) const;
    static void Update(Uploaded& uploaded, Texture& texture, bool asArray, int side);
    static void UpdateMask(const Uploaded& uploaded, const Texture& mask, Texture::Rows rows, bool isResized);

    TextureRef _white;
    Mirror<Texture, Uploaded> _flat;
    Mirror<Texture, Uploaded> _arrays;
    Name<Kind::Sampler> _samplers[2][MipmapModes];
    int _frame = 0;
};

} // namespace engine::gl
