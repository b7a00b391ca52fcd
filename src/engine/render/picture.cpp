/*
 * Creates, decodes, combines and saves pictures held as rows of RGBA pixels without gaps. Decoding
 * uses libpng and saving uses SDL_image, both working directly on the pixel vector, so Pixel must
 * stay four bytes in the order red, green, blue, alpha.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Picture Picture::Filled(int width, int height, Pixel pixel) {
    // Widening before the multiplication keeps a large picture from overflowing int.
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

std::optional<Picture> Picture::FromPng(std::string_view bytes) {
    // Decoded straight into the picture: the largest textures are tens of mebibytes, and a second copy on the way
    // would set the process's peak of memory.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // Asks libpng to convert whatever the file holds to four bytes a pixel, which is what the
    // buffer has room for.
    image.format = PNG_FORMAT_RGBA;
    Picture picture = Filled(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

void Picture::Paste(const Picture& source, int x, int y) {
    const int left = std::max(x, 0);
    // Clips to both pictures. A source 10 wide pasted at x = -3 into a width of 8 gives left 0 and
    // count 7, read from source column 3 on.
    const int count = std::min(x + source.Width, Width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.Height, Height); ++row)
        std::copy_n(&source.At(left - x, row - y), count, &At(left, row));
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying or freeing them. The const_cast is there
    // because SDL takes a mutable pointer, though saving just reads.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                                Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
