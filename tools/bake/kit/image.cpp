/*
 * Holds pictures as floating-point pixels and decodes, encodes, samples, resizes, blurs and draws
 * on them. Bytes turn into floats in Decode and back in Bytes, which both encoders call. Sampling
 * and blurring wrap around the borders, so a tiling texture stays seamless. Lines, discs and
 * rectangles pass Draw a bounding box and a distance function, and Draw alone does the blending.
 */
#include "bake/kit/image.h"

#include "bake/job.h"
#include "bake/kit/mesh.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int Channels = 4;

// The remainder of a negative number is negative in C++, hence the second step: Wrap(-1, 8) goes
// from -1 to 7. The count must be above 0.
int Wrap(int index, int count) { return (index % count + count) % count; }

// stb hands over the file piece by piece; `file` is the string that the encoder was given as its
// context.
void AppendBytes(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

/// Averages along the rows and swaps them with the columns, so that two passes blur both ways.
Image BlurAndTranspose(const Image& image, int radius) {
    Image result(image.Height(), image.Width());
    for (int y = 0; y < image.Height(); ++y) {
        const auto at = [&](int x) { return image.At(Wrap(x, image.Width()), y); };
        Image::Pixel sum(0);
        // The sum covers the 2 * radius + 1 pixels around column 0.
        for (int x = -radius; x <= radius; ++x) sum += at(x);
        for (int x = 0; x < image.Width(); ++x) {
            result.At(y, x) = sum / (2.0f * radius + 1);
            // The window slides by one pixel, so the cost per pixel does not grow with the radius.
            // With radius 1, going from column 0 to 1 adds column 2 and drops column -1.
            sum += at(x + radius + 1) - at(x - radius);
        }
    }
    return result;
}

} // namespace

Image::Image(int width, int height, Pixel fill) : _width(width), _height(height), _pixels(width * height, fill) {}

Image Image::Generate(int width, int height, const std::function<Pixel(Vec2)>& paint) {
    Image image(width, height);
    image.Apply([&](Vec2 uv, Pixel) { return paint(uv); });
    return image;
}

Image Image::Decode(std::string_view bytes) {
    int width = 0, height = 0;
    // Four channels are asked for whatever the file has; a picture without alpha comes out opaque.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &width, &height, nullptr,
                              Channels),
        stbi_image_free);
    if (!decoded) throw std::runtime_error("a picture cannot be decoded");
    Image image(width, height);
    const stbi_uc* next = decoded.get();
    for (Pixel& pixel : image._pixels)
        for (int channel = 0; channel < Channels; ++channel) pixel[channel] = *next++ / 255.0f;
    return image;
}

Image Image::Read(const std::filesystem::path& file) { return Decode(ReadInput(file)); }

std::vector<std::uint8_t> Image::Bytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * Channels);
    for (const Pixel& pixel : _pixels)
        for (int channel = 0; channel < Channels; ++channel) bytes.push_back(ToByte(pixel[channel]));
    return bytes;
}

std::string Image::ToPng() const {
    std::string file;
    // A stride of 0 tells stb that the rows are packed. The temporary from Bytes lives until the
    // call is over.
    stbi_write_png_to_func(AppendBytes, &file, _width, _height, Channels, Bytes().data(), 0);
    return file;
}

std::string Image::ToJpeg(int quality) const {
    std::string file;
    // JPEG has no alpha, so the fourth channel is ignored.
    stbi_write_jpg_to_func(AppendBytes, &file, _width, _height, Channels, Bytes().data(), quality);
    return file;
}

Image::Pixel Image::Sample(Vec2 uv) const {
    // Pixel centres lie at halves. In an image 4 wide, u = 0 gives -0.5, so the corner is column
    // -1, which wraps to 3, and the blend is half of column 3 and half of column 0. A mere
    // conversion to int would turn -0.5 into 0, hence the floor.
    const Vec2 point = uv * Vec2(_width, _height) - 0.5f;
    const glm::ivec2 corner = glm::floor(point);
    const Vec2 blend = point - Vec2(corner);
    const auto row = [&](int y) {
        return glm::mix(At(Wrap(corner.x, _width), Wrap(y, _height)), At(Wrap(corner.x + 1, _width), Wrap(y, _height)),
                        blend.x);
    };
    return glm::mix(row(corner.y), row(corner.y + 1), blend.y);
}

Image::Pixel Image::Average() const {
    // Doubles keep small values from being lost in the sum of a large image. There must be at
    // least one pixel.
    glm::dvec4 sum(0);
    for (const Pixel& pixel : _pixels) sum += pixel;
    return sum / static_cast<double>(_pixels.size());
}

Image Image::Resized(int width, int height) const {
    Image result(width, height);
    stbir_resize_float(&_pixels[0].x, _width, _height, 0, &result._pixels[0].x, width, height, 0, Channels);
    return result;
}

Image Image::Blurred(int radius) const {
    Image result = *this;
    // Each pass swaps rows and columns, so the number of passes must be even; four blur each
    // direction twice. Radius 4 gives boxes that reach 2 pixels, and two of them together reach 4.
    // Radius 0 changes nothing.
    for (int pass = 0; pass < 4; ++pass) result = BlurAndTranspose(result, (radius + 1) / 2);
    return result;
}

void Image::Apply(const std::function<Pixel(Vec2, Pixel)>& change) {
    // The half pixel aims at the centre: the first of 4 columns gets u = 0.125.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) At(x, y) = change((Vec2(x, y) + 0.5f) / Vec2(_width, _height), At(x, y));
}

void Image::Paste(const Image& source, int left, int top) {
    // The loops are clipped to both images, so `left` and `top` may be negative: with left = -3,
    // column 0 takes the source's column 3.
    for (int y = std::max(top, 0); y < std::min(top + source._height, _height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + source._width, _width); ++x)
            At(x, y) = source.At(x - left, y - top);
}

void Image::DrawLine(Vec2 from, Vec2 to, float width, Pixel color, float softness) {
    const Vec2 span = to - from;
    Draw(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2, color, softness, [&](Vec2 point) {
        // The lower limit avoids a division by zero when both ends are the same, which is how
        // DrawDisc calls this; `along` is then 0 and the distance is measured from that one point.
        const float along = glm::dot(point - from, span) / std::max(engine::SqrLength(span), 1e-9f);
        return engine::Length(point - engine::Lerp(from, to, along)) - width / 2;
    });
}

void Image::DrawDisc(Vec2 center, float radius, Pixel color, float softness) {
    DrawLine(center, center, radius * 2, color, softness);
}

void Image::DrawRectangle(Vec2 topLeft, Vec2 bottomRight, Pixel color, float softness) {
    Draw(topLeft, bottomRight, color, softness, [&](Vec2 point) {
        // Both values are negative inside; the larger one belongs to the nearest side.
        const Vec2 outside = glm::max(topLeft - point, point - bottomRight);
        return std::max(outside.x, outside.y);
    });
}

void Image::Draw(Vec2 low, Vec2 high, Pixel color, float softness, const std::function<float(Vec2)>& distance) {
    // The box grows by the softness, as the fade reaches past the edge, and is clipped to the
    // image.
    const glm::ivec2 first = glm::max(low - softness, Vec2(0));
    const glm::ivec2 last = glm::min(high + softness, Vec2(_width - 1, _height - 1));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // An edge through the pixel's centre covers half. With softness 1 the cover is full
            // from half a pixel inside and gone half a pixel outside. The softness must be above
            // 0.
            const float cover = color.a * engine::Clamp01(0.5f - distance(Vec2(x, y) + 0.5f) / softness);
            Pixel& pixel = At(x, y);
            // Straight alpha needs the colour weighted by its share of the result: a cover of 0.5
            // over an alpha of 0.5 gives 0.75, and the new colour counts for two thirds. If both
            // are clear, the division is skipped.
            const float alpha = cover + pixel.a * (1 - cover);
            if (alpha > 0) pixel = Pixel(glm::mix(Vec3(pixel), Vec3(color), cover / alpha), alpha);
        }
    }
}

} // namespace bake
