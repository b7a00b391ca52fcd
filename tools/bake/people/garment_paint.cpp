#include "bake/people/garment_paint.h"

#include "engine/storage/settings.h"

#include <algorithm>

namespace bake::people {
namespace {

using Pixel = Image::Pixel;
using engine::Vec3;

float GreyOf(Vec3 color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

struct PixelBox {
    int Left, Top, Right, Bottom; ///< Right and bottom excluded.
};

PixelBox ToPixels(const Image& image, engine::Vec4 box) {
    const auto at = [](float share, int size) { return std::clamp(static_cast<int>(share * size), 0, size); };
    return {at(box.x, image.Width()), at(box.y, image.Height()), at(box.z, image.Width()), at(box.w, image.Height())};
}

Vec3 MedianOf(std::vector<Vec3> colors) {
    Vec3 median(0);
    if (colors.empty()) return median;
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<float> values;
        for (const Vec3& color : colors) values.push_back(color[channel]);
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        median[channel] = values[values.size() / 2];
    }
    return median;
}

} // namespace

const GarmentLooks& Looks() {
    static const GarmentLooks looks = engine::ReadAuthoredFile<GarmentLooks>(GarmentsFile);
    return looks;
}

void PaintOver(Image& image, const std::vector<engine::Vec4>& boxes) {
    const int width = image.Width();
    const int height = image.Height();
    std::vector<bool> isMasked(static_cast<std::size_t>(width * height));
    const auto masked = [&](int x, int y) { return isMasked[static_cast<std::size_t>(y * width + x)]; };
    for (const engine::Vec4& share : boxes) {
        const PixelBox box = ToPixels(image, share);
        std::vector<Vec3> rim;
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                if (x < box.Left + 2 || x >= box.Right - 2 || y < box.Top + 2 || y >= box.Bottom - 2)
                    rim.emplace_back(image.At(x, y));
        const Vec3 cloth = MedianOf(rim);
        std::vector<bool> stands(isMasked.size());
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                stands[static_cast<std::size_t>(y * width + x)] = engine::Length(Vec3(image.At(x, y)) - cloth) > 0.09f;
        // Antialiased rims of a print differ only a little from the cloth: take two pixels more all round.
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                for (int dy = -2; dy <= 2 && !masked(x, y); ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int nx = std::clamp(x + dx, 0, width - 1);
                        const int ny = std::clamp(y + dy, 0, height - 1);
                        if (stands[static_cast<std::size_t>(ny * width + nx)]) {
                            isMasked[static_cast<std::size_t>(y * width + x)] = true;
                            break;
                        }
                    }
    }

    // The colour of the cloth nearby: a blur that counts only the pixels that stay.
    Image kept(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) kept.At(x, y) = masked(x, y) ? Pixel(0) : Pixel(Vec3(image.At(x, y)), 1);
    const Image around = kept.Blurred(9);
    const Image smooth = image.Blurred(2);
    for (const engine::Vec4& share : boxes) {
        const PixelBox box = ToPixels(image, share);
        const int shift = std::max(box.Right - box.Left, 8);
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x) {
                if (!masked(x, y)) continue;
                const Pixel sum = around.At(x, y);
                const Vec3 fill = sum.a > 1e-4f ? Vec3(sum) / sum.a : Vec3(image.At(x, y));
                // The weave, borrowed from beside the box.
                int from = x - shift >= 0 && !masked(x - shift, y) ? x - shift : std::min(x + shift, width - 1);
                const Vec3 weave = Vec3(image.At(from, y)) - Vec3(smooth.At(from, y));
                image.At(x, y) = Pixel(glm::clamp(fill + weave, Vec3(0), Vec3(1)), image.At(x, y).a);
            }
    }
}

void Recolour(Image& image, const std::vector<engine::Vec4>& boxes, engine::Color color) {
    const Vec3 target(color.r, color.g, color.b);
    for (const engine::Vec4& share : boxes) {
        const PixelBox box = ToPixels(image, share);
        std::vector<Vec3> cloth;
        const Vec3 background(image.At(1, 1));
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                if (engine::Length(Vec3(image.At(x, y)) - background) > 0.04f) cloth.emplace_back(image.At(x, y));
        const float light = std::max(GreyOf(MedianOf(cloth)), 0.05f);
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x) {
                const Vec3 own(image.At(x, y));
                const float shade = std::clamp(GreyOf(own) / light, 0.0f, 1.6f);
                image.At(x, y) = Pixel(glm::clamp(target * shade, Vec3(0), Vec3(1)), image.At(x, y).a);
            }
    }
}

} // namespace bake::people
