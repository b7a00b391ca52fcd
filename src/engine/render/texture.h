#pragma once

#include "engine/core/math.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <memory>

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

struct Sampling {
    bool Repeats = false;
    bool HasMipmaps = false;
};

/// A picture that shaders read; (0, 0) is its top left. It reaches the graphics card when it is first drawn.
/// Where a shader wants a texture array, the picture is a column of square layers, layer 0 at the top.
class Texture {
public:
    /// The baked textures/NAME.png, with mipmaps, shared as long as the world lasts. The file is decoded only
    /// when its pixels are needed. It repeats on meshes; batches never repeat a texture.
    static TextureRef Load(std::string_view name);
    static bool Exists(std::string_view name);
    static TextureRef Create(Picture picture, Sampling sampling = {});
    /// A texture of one channel, which shaders read as red, all zero at first: for coverage or distances, such as a
    /// glyph atlas's, in a quarter of the memory that colour takes, here and on the graphics card. `Paste` takes the
    /// alpha of the pictures pasted on it.
    static TextureRef CreateMask(int width, int height);

    Texture(std::string name, Picture picture, Sampling sampling);

    /// Empty unless it was loaded.
    const std::string& Name() const { return _name; }
    /// A mask has none; its texels are in `MaskTexels`.
    const Picture& Pixels() const;
    bool IsMask() const { return _isMask; }
    /// A mask's texels, row by row from the top left.
    const std::vector<std::uint8_t>& MaskTexels() const { return _maskTexels; }
    int Width() const { return Dimensions().Width; }
    int Height() const { return Dimensions().Height; }
    Vec2 Size() const { return {Width(), Height()}; }
    Sampling GetSampling() const { return _sampling; }

    /// Overwrites a region, such as one glyph of an atlas.
    void Paste(const Picture& region, int x, int y);
    /// The size may change. Not for a mask.
    void Replace(Picture picture);
    /// Sets every texel to zero, clear black.
    void Clear();

    /// The rows from First up to End.
    struct Rows {
        int First = 0;
        int End = 0;
    };
    /// For the uploader: what has changed since it last asked.
    Rows TakeChangedRows();
    /// For the uploader, once the graphics card holds the pixels: a baked texture that nobody has painted on lets
    /// its copy in memory go, and decodes its file again if its pixels are asked for. Others keep theirs.
    void ReleasePixels();
    /// Whether its pixels are in memory now.
    bool HoldsPixels() const { return !_picture.Pixels.empty(); }
    /// Whether its file holds all its pixels, so that the graphics card's copy may go and be made again from it.
    bool IsBakedAsItStands() const { return !_name.empty() && !_isPainted; }

private:
    struct Extent {
        int Width = 0;
        int Height = 0;
    };
    Extent Dimensions() const;

    std::string _name;
    mutable Picture _picture;
    mutable Extent _extent;
    std::vector<std::uint8_t> _maskTexels;
    bool _isMask = false;
    bool _isPainted = false;
    Sampling _sampling;
    Rows _changed;
};

} // namespace engine
