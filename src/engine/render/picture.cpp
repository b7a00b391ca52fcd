#include "engine/render/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Picture Picture::Filled(int width, int height, Pixel pixel) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

std::optional<Picture> Picture::FromPng(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlSurface loaded(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const SdlSurface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    Picture picture = Filled(surface->w, surface->h);
    const auto* rows = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < picture.Height; ++y)
        std::memcpy(&picture.At(0, y), rows + y * surface->pitch, picture.Width * sizeof(Pixel));
    return picture;
}

void Picture::Paste(const Picture& source, int x, int y) {
    const int left = std::max(x, 0);
    const int count = std::min(x + source.Width, Width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.Height, Height); ++row)
        std::copy_n(&source.At(left - x, row - y), count, &At(left, row));
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                                Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
