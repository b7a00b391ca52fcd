/*
 * Keeps pictures and masks in memory for shaders, and tracks which rows the graphics card has yet
 * to receive. A loaded texture starts as a mere name; Pixels decodes its file on first need and
 * again after ReleasePixels. Paste, Replace and Clear widen or reset the changed rows and mark the
 * texture as painted, after which its file can no longer stand in for it.
 */
#include "engine/render/texture.h"

#include "engine/core/fault.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
struct TextureCache final : Module {
    std::map<std::string, TextureRef, std::less<>> ByName;
};

std::string FileOf(std::string_view name) { return "textures/" + std::string(name) + ".png"; }

} // namespace

TextureRef Texture::Load(std::string_view name) {
    auto& cache = World::Get<TextureCache>().ByName;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    // Checked now because decoding is put off: a missing file fails here, not in the middle of a
    // frame.
    if (!Exists(name)) throw FatalError(FileOf(name) + " has not been baked (./play bakes it)");
    const Sampling sampling{.Repeats = true, .HasMipmaps = true};
    return cache.emplace(name, std::make_shared<Texture>(std::string(name), Picture{}, sampling)).first->second;
}

bool Texture::Exists(std::string_view name) { return HasContent(FileOf(name)); }

TextureRef Texture::Create(Picture picture, Sampling sampling) {
    return std::make_shared<Texture>("", std::move(picture), sampling);
}

TextureRef Texture::CreateMask(int width, int height) {
    const TextureRef mask = std::make_shared<Texture>("", Picture{}, Sampling{});
    mask->_isMask = true;
    mask->_isPainted = true;
    mask->_extent = {width, height};
    // The cast comes before the product, so that large sizes do not overflow an int.
    mask->_maskTexels.assign(static_cast<std::size_t>(width) * height, 0);
    return mask;
}

// `_extent` reads the picture after it has moved into the member, which works because `_picture`
// is declared first. A loaded texture starts with an extent of 0 by 0.
Texture::Texture(std::string name, Picture picture, Sampling sampling)
    : _name(std::move(name)), _picture(std::move(picture)), _extent{_picture.Width, _picture.Height},
      _sampling(sampling) {}

const Picture& Texture::Pixels() const {
    if (_isMask) throw std::logic_error("a mask has no pixels, only its texels");
    if (_picture.Pixels.empty() && !_name.empty()) {
        std::optional<Picture> decoded = Picture::FromPng(ReadContent(FileOf(_name)));
        if (!decoded) throw FatalError(FileOf(_name) + " is damaged (./play bakes it again)");
        _picture = std::move(*decoded);
        _extent = {_picture.Width, _picture.Height};
    }
    return _picture;
}

Texture::Extent Texture::Dimensions() const {
    // A width of 0 means not decoded yet. ReleasePixels leaves the extent alone, so asking for the
    // size later does not read the file again.
    if (_extent.Width == 0 && !_name.empty()) Pixels();
    return _extent;
}

void Texture::Paste(const Picture& region, int x, int y) {
    // Clipped to the texture: a region 10 high pasted at y = -3 covers rows 0 to 7, End excluded.
    const Rows rows{std::max(y, 0), std::min(y + region.Height, Height())};
    if (rows.End <= rows.First) return;
    if (_isMask) {
        for (int row = rows.First; row < rows.End; ++row)
            for (int column = std::max(x, 0); column < std::min(x + region.Width, Width()); ++column)
                _maskTexels[static_cast<std::size_t>(row) * Width() + column] = region.At(column - x, row - y)[3];
    } else {
        // Brings back released pixels first. Height() above may not have done so, since the extent
        // outlives them.
        Pixels();
        _picture.Paste(region, x, y);
    }
    _isPainted = true;
    const bool isFirstChange = _changed.End == _changed.First;
    // One span covers all changes: rows 2 to 5 and then 10 to 12 become 2 to 12, including the
    // untouched rows between.
    _changed = isFirstChange ? rows : Rows{std::min(_changed.First, rows.First), std::max(_changed.End, rows.End)};
}

void Texture::Replace(Picture picture) {
    if (_isMask) throw std::logic_error("a mask is not replaced by a picture");
    _picture = std::move(picture);
    _extent = {_picture.Width, _picture.Height};
    _changed = {0, _picture.Height};
    _isPainted = true;
}

void Texture::Clear() {
    if (_isMask)
        std::ranges::fill(_maskTexels, 0);
    else
        _picture = Picture::Filled(Width(), Height());
    _changed = {0, Height()};
    _isPainted = true;
}

Texture::Rows Texture::TakeChangedRows() { return std::exchange(_changed, {}); }

void Texture::ReleasePixels() {
    if (!IsBakedAsItStands()) return;
    _picture = {};
}

} // namespace engine
