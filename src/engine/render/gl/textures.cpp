/*
 * Keeps the graphics card's copies of textures up to date and binds them for drawing. Bind finds
 * the texture's entry in one of two mirrors, flat or array, has SideFor choose how much detail to
 * hold, and has Update send what is new. Wrapping and filtering sit in sampler objects, so one
 * copy serves draws that read it differently. Bind stamps entries with the current frame number,
 * and Sweep, called once a frame, advances that number and drops entries by the age of their
 * stamps.
 */
#include "engine/render/gl/textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

namespace engine::gl {
namespace {

/// Down to one texel.
int LevelsOf(int width, int height) {
    // The longer side decides: 64 by 16 has 7 levels, of sides 64, 32, 16, 8, 4, 2 and 1.
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

/// Half the width and height, each pixel the mean of four, as the graphics card makes a mipmap.
Picture Halved(const Picture& picture) {
    Picture half = Picture::Filled(picture.Width / 2, picture.Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = picture.At(2 * x, 2 * y)[channel] + picture.At(2 * x + 1, 2 * y)[channel] +
                                picture.At(2 * x, 2 * y + 1)[channel] + picture.At(2 * x + 1, 2 * y + 1)[channel];
                // Adding 2 rounds to the nearest: 1, 1, 2 and 2 sum to 6 and give 2, where plain
                // division would give 1 and darken each level a little.
                half.At(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// Taking one away flips the lowest set bit and all below it: 64 & 63 is 0, but 96 & 95 is 64. Zero
// would pass that test, hence the first one.
bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

} // namespace

Textures::Textures() : _white(Texture::Create(Picture::Filled(1, 1, {255, 255, 255, 255}))) {
    // The order must match the Mipmaps enum, whose values index both this table and the samplers.
    constexpr GLint Filters[MipmapModes] = {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    for (const bool repeats : {false, true}) {
        for (int mode = 0; mode < MipmapModes; ++mode) {
            const GLuint sampler = _samplers[repeats][mode];
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, Filters[mode]);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
}

void Textures::Bind(int unit, const TextureRef& texture, bool asArray, Filtering filtering) {
    const TextureRef& source = texture ? texture : _white;
    Uploaded& uploaded = (asArray ? _arrays : _flat).Of(source);
    uploaded.BoundIn = _frame;
    // This compares with the size held so far, so it has to run before Update changes that.
    const int side = SideFor(*source, asArray, filtering, uploaded);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(asArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, uploaded.Id);
    // Update sends pixels to whatever is bound on the active unit, so the texture must be bound by
    // now.
    Update(uploaded, *source, asArray, side);

    const Sampling sampling = source->GetSampling();
    const Mipmaps mipmaps = !sampling.HasMipmaps ? NoMipmaps : filtering.BlendsMipmaps ? BlendedMipmaps : NearestMipmap;
    // A texture repeats only if both its own sampling and the draw allow it.
    glBindSampler(unit, _samplers[sampling.Repeats && filtering.MayRepeat][mipmaps]);
}

int Textures::SideFor(const Texture& texture, bool asArray, Filtering filtering, Uploaded& uploaded) const {
    const int all = std::max(texture.Width(), texture.Height());
    // Leaving out levels means halving the picture, which comes out even only with sides that are
    // powers of two, and the detail left out must be there to fetch again from the baked texture.
    const bool mayLeaveOut = !asArray && !texture.IsMask() && texture.IsBakedAsItStands() &&
                             texture.GetSampling().HasMipmaps && IsPowerOfTwo(texture.Width()) &&
                             IsPowerOfTwo(texture.Height());
    const int shown = !mayLeaveOut || filtering.Texels <= 0 ? all : std::clamp(filtering.Texels, LeastTexels, all);
    // Rounds up to a doubling of LeastTexels: a draw showing 300 texels of a 1024 texture goes 64,
    // 128, 256, 512 and holds 512.
    int wanted = LeastTexels;
    while (wanted < shown) wanted *= 2;
    // A texture of side 300 shown whole would otherwise ask for 512.
    wanted = std::min(wanted, all);
    const int held = std::max(uploaded.Width, uploaded.Height);
    // A draw that needs less than is held leaves this stamp to age. The larger copy stays in use
    // until Sweep drops it, and the next Bind then makes a smaller one.
    if (wanted >= held) uploaded.NeededIn = _frame;
    return std::max(wanted, held);
}

void Textures::Update(Uploaded& uploaded, Texture& texture, bool asArray, int side) {
    const Texture::Rows rows = texture.TakeChangedRows();
    // A texture held at less than its full detail is a baked one, which nobody paints on.
    const int fraction = std::max(std::max(texture.Width(), texture.Height()) / std::max(side, 1), 1);
    // For a 1024 by 512 texture and a side of 256, the fraction is 4 and the copy is 256 by 128.
    const int width = std::max(texture.Width() / fraction, 1);
    const int height = std::max(texture.Height() / fraction, 1);
    const bool isResized = uploaded.Width != width || uploaded.Height != height;
    if (!isResized && rows.First == rows.End) return;
    if (texture.IsMask()) {
        // UpdateMask reads the size from the entry, so it is set first.
        uploaded.Width = texture.Width();
        uploaded.Height = texture.Height();
        uploaded.BytesPerTexel = 1;
        UpdateMask(uploaded, texture, rows, isResized);
        return;
    }
    const GLenum target = asArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    const bool hasMipmaps = texture.GetSampling().HasMipmaps;
    const Picture* full = &texture.Pixels();
    // Without pixels the recorded size stays as it was, so a texture still waiting for storage is
    // tried again at its next Bind.
    if (full->Pixels.empty()) return;
    std::optional<Picture> reduced;
    while ((reduced ? reduced->Width : full->Width) > width) reduced = Halved(reduced ? *reduced : *full);
    const Picture& picture = reduced ? *reduced : *full;
    // An array comes as square layers stacked in one picture: 256 by 1024 makes 4 layers of 256. A
    // picture wider than it is high is a single layer.
    const int layers = asArray ? std::max(picture.Height / picture.Width, 1) : 1;
    const int layerHeight = picture.Height / layers;
    if (isResized) {
        // Storage of a fixed size, with room for every level from the start: a texture given its levels one by one
        // is copied whole into a new block when its mipmaps come, while the old block still stands.
        if (uploaded.Width > 0) {
            // Storage of a fixed size cannot be replaced under the same name, so a new name takes
            // over the binding that Bind made.
            uploaded.Id = {};
            glBindTexture(target, uploaded.Id);
        }
        uploaded.Width = picture.Width;
        uploaded.Height = picture.Height;
        const int levels = hasMipmaps ? LevelsOf(picture.Width, layerHeight) : 1;
        if (asArray)
            glTexStorage3D(target, levels, GL_RGBA8, picture.Width, layerHeight, layers);
        else
            glTexStorage2D(target, levels, GL_RGBA8, picture.Width, picture.Height);
    }
    // New storage holds nothing yet, so every row goes up, not just the changed ones.
    const Texture::Rows changed = isResized ? Texture::Rows{0, picture.Height} : rows;
    if (asArray)
        glTexSubImage3D(target, 0, 0, 0, 0, picture.Width, layerHeight, layers, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.Pixels.data());
    else
        glTexSubImage2D(target, 0, 0, changed.First, picture.Width, changed.End - changed.First, GL_RGBA,
                        GL_UNSIGNED_BYTE, &picture.At(0, changed.First));
    // The pixels may go before the mipmaps are made, which need only what the graphics card holds.
    texture.ReleasePixels();
    // The smaller levels derive from the first, so any change to it means making them again.
    if (hasMipmaps) glGenerateMipmap(target);
}

void Textures::UpdateMask(const Uploaded& uploaded, const Texture& mask, Texture::Rows rows, bool isResized) {
    const int width = uploaded.Width;
    const std::uint8_t* texels = mask.MaskTexels().data();
    // Rows of one byte a texel need not start on a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // glTexImage2D can replace storage in place, so a mask keeps its name when resized. Otherwise
    // only the changed rows go: in a mask 200 wide, row 10 starts at byte 2000.
    if (isResized)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, uploaded.Height, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, width, rows.End - rows.First, GL_RED, GL_UNSIGNED_BYTE,
                        texels + static_cast<std::size_t>(rows.First) * width);
    // The alignment is global to the context, so OpenGL's default is put back for other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Textures::Sweep(RenderStats& stats) {
    const auto isStale = [this](const Texture& texture, const Uploaded& uploaded) {
        // One held at more detail than its draws have shown for as long is made again at what they show.
        return texture.IsBakedAsItStands() &&
               (_frame - uploaded.BoundIn >= UnusedFrames || _frame - uploaded.NeededIn >= UnusedFrames);
    };
    // The count moves on before ages are taken, so a texture bound in the frame just drawn has an
    // age of 1.
    ++_frame;
    for (auto* mirror : {&_flat, &_arrays}) {
        mirror->Sweep(isStale);
        mirror->ForEach([&](const Uploaded& uploaded) {
            ++stats.Textures;
            // Starting from a 64-bit value keeps the whole product from overflowing an int.
            // Mipmaps are not counted.
            stats.TextureBytes += std::int64_t{uploaded.Width} * uploaded.Height * uploaded.BytesPerTexel;
        });
    }
}

} // namespace engine::gl
