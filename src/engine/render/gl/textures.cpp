#include "engine/render/gl/textures.h"

#include <GLES3/gl3.h>

namespace engine::gl {

Textures::Textures() : _white(Texture::Create(Picture::Filled(1, 1, {255, 255, 255, 255}))) {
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
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(asArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, uploaded.Id);
    Update(uploaded, *source, asArray);

    const Sampling sampling = source->GetSampling();
    const Mipmaps mipmaps = !sampling.HasMipmaps ? NoMipmaps : filtering.BlendsMipmaps ? BlendedMipmaps : NearestMipmap;
    glBindSampler(unit, _samplers[sampling.Repeats && filtering.MayRepeat][mipmaps]);
}

void Textures::Update(Uploaded& uploaded, Texture& texture, bool asArray) {
    const Texture::Rows rows = texture.TakeChangedRows();
    const bool isResized = uploaded.Width != texture.Width() || uploaded.Height != texture.Height();
    if (!isResized && rows.First == rows.End) return;
    if (texture.IsMask()) {
        uploaded.Width = texture.Width();
        uploaded.Height = texture.Height();
        uploaded.BytesPerTexel = 1;
        UpdateMask(uploaded, texture, rows, isResized);
        return;
    }
    const Picture& picture = texture.Pixels();
    uploaded.Width = picture.Width;
    uploaded.Height = picture.Height;

    if (asArray) {
        const int layers = std::max(picture.Height / picture.Width, 1);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, picture.Width, picture.Height / layers, layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.Pixels.data());
    } else if (isResized) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width, picture.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.Pixels.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, picture.Width, rows.End - rows.First, GL_RGBA,
                        GL_UNSIGNED_BYTE, &picture.At(0, rows.First));
    }
    if (texture.GetSampling().HasMipmaps) glGenerateMipmap(asArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D);
    texture.ReleasePixels();
}

void Textures::UpdateMask(const Uploaded& uploaded, const Texture& mask, Texture::Rows rows, bool isResized) {
    const int width = uploaded.Width;
    const std::uint8_t* texels = mask.MaskTexels().data();
    // Rows of one byte a texel need not start on a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isResized)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, uploaded.Height, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, width, rows.End - rows.First, GL_RED, GL_UNSIGNED_BYTE,
                        texels + static_cast<std::size_t>(rows.First) * width);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Textures::Sweep(RenderStats& stats) {
    for (auto* mirror : {&_flat, &_arrays}) {
        mirror->Sweep();
        mirror->ForEach([&](const Uploaded& uploaded) {
            ++stats.Textures;
            stats.TextureBytes += std::int64_t{uploaded.Width} * uploaded.Height * uploaded.BytesPerTexel;
        });
    }
}

} // namespace engine::gl
