#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// Pixels of four channels in 0..1, as a file holds them (sRGB, straight alpha). (0, 0) is the top left.
class Image {
public:
    using Vec2 = engine::Vec2;
    using Pixel = engine::Vec4;

    Image() = default;
    Image(int width, int height, Pixel fill = Pixel(0));
    /// Asks `paint` for the centre of every pixel, in texture coordinates.
    static Image Generate(int width, int height, const std::function<Pixel(Vec2 uv)>& paint);
    /// PNG or JPEG. Both throw if the picture is damaged.
    static Image Decode(std::string_view bytes);
    static Image Read(const std::filesystem::path& file);

    std::string ToPng() const;
    std::string ToJpeg(int quality = 90) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }
    /// Bilinear; the image repeats.
    Pixel Sample(Vec2 uv) const;
    Pixel Average() const;

    Image Resized(int width, int height) const;
    /// Close to a Gaussian of that radius in pixels; the image repeats.
    Image Blurred(int radius) const;

    /// Replaces each pixel by what `change` makes of it.
    void Apply(const std::function<Pixel(Vec2 uv, Pixel pixel)>& change);
    /// Overwrites the pixels from (left, top) on.
    void Paste(const Image& source, int left, int top);

    // Drawing lays `color` over the image by its alpha. Lengths are in pixels; an edge fades over `softness`.

    void DrawLine(Vec2 from, Vec2 to, float width, Pixel color, float softness = 1);
    void DrawDisc(Vec2 center, float radius, Pixel color, float softness = 1);
    void DrawRectangle(Vec2 topLeft, Vec2 bottomRight, Pixel color, float softness = 1);

private:
    /// `distance` is negative inside the shape, which lies between `low` and `high`.
    void Draw(Vec2 low, Vec2 high, Pixel color, float softness, const std::function<float(Vec2)>& distance);
    std::vector<std::uint8_t> Bytes() const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace bake
