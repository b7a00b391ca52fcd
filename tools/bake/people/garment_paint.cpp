#include "bake/people/garment_paint.h"

#include "bake/kit/noise.h"
#include "engine/storage/settings.h"

#include <algorithm>
#include <array>

namespace bake::people {
namespace {

using Pixel = Image::Pixel;
using engine::Vec2;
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
    std::vector<Vec3> cloths;
    for (const engine::Vec4& share : boxes) {
        const PixelBox box = ToPixels(image, share);
        std::vector<Vec3> rim;
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                if (x < box.Left + 2 || x >= box.Right - 2 || y < box.Top + 2 || y >= box.Bottom - 2)
                    rim.emplace_back(image.At(x, y));
        const Vec3 cloth = cloths.emplace_back(MedianOf(rim));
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

    // The colour of the cloth nearby: a blur that counts only the pixels that stay, and not the flat ground between
    // the pieces, which would pale a print at the edge of one; but cloth of the ground's own colour has all of them.
    const Vec3 ground(image.At(1, 1));
    const auto isGround = [&](int x, int y) { return engine::Length(Vec3(image.At(x, y)) - ground) < 0.04f; };
    Image kept(width, height), keptGround(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            keptGround.At(x, y) = masked(x, y) ? Pixel(0) : Pixel(Vec3(image.At(x, y)), 1);
            kept.At(x, y) = isGround(x, y) ? Pixel(0) : keptGround.At(x, y);
        }
    // Near first, and from further off where a print is larger than the reach of the near blur.
    const std::array<Image, 2> nearCloth{kept.Blurred(9), kept.Blurred(27)};
    const std::array<Image, 2> nearAll{keptGround.Blurred(9), keptGround.Blurred(27)};
    const Image smooth = image.Blurred(2);
    Image painted = image;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const PixelBox box = ToPixels(image, boxes[index]);
        const int shift = std::max(box.Right - box.Left, 8);
        const bool isApart = engine::Length(cloths[index] - ground) > 0.1f;
        const std::vector<const Image*> around =
            isApart ? std::vector{&nearCloth[0], &nearCloth[1], &nearAll[0]} : std::vector{&nearAll[0], &nearAll[1]};
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x) {
                if (!masked(x, y)) continue;
                const auto found =
                    std::ranges::find_if(around, [&](const Image* blur) { return blur->At(x, y).a > 0.05f; });
                const Pixel sum = (found != around.end() ? *found : around.back())->At(x, y);
                const Vec3 fill = sum.a > 1e-4f ? Vec3(sum) / sum.a : Vec3(image.At(x, y));
                // The weave, borrowed from beside the box, from cloth like the fill: not from the ground, nor from
                // a seam or a stitch, which would leave its line.
                Vec3 weave(0);
                for (const glm::ivec2 step :
                     {glm::ivec2(-shift, 0), glm::ivec2(shift, 0), glm::ivec2(0, -shift), glm::ivec2(0, shift)}) {
                    const int fromX = x + step.x;
                    const int fromY = y + step.y;
                    if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height || masked(fromX, fromY) ||
                        (isApart && isGround(fromX, fromY)) ||
                        engine::Length(Vec3(smooth.At(fromX, fromY)) - fill) > 0.12f)
                        continue;
                    const Vec3 own = Vec3(image.At(fromX, fromY)) - Vec3(smooth.At(fromX, fromY));
                    if (engine::Length(own) > 0.08f) continue;
                    weave = own;
                    break;
                }
                painted.At(x, y) = Pixel(glm::clamp(fill + weave, Vec3(0), Vec3(1)), image.At(x, y).a);
            }
    }
    image = std::move(painted);
}

void Recolour(Image& image, const std::vector<engine::Vec4>& boxes, engine::Color color) {
    const Vec3 target(color.r, color.g, color.b);
    const int width = image.Width();
    // The pieces of one cloth share its light, measured on all the boxes before any is changed, so that a sleeve
    // laid out apart on the ground comes out as the body that it is sewn to.
    const Vec3 ground(image.At(1, 1));
    std::vector<bool> isInside(static_cast<std::size_t>(width * image.Height()));
    for (const engine::Vec4& share : boxes) {
        const PixelBox box = ToPixels(image, share);
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x) isInside[static_cast<std::size_t>(y * width + x)] = true;
    }
    std::vector<Vec3> cloth;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < width; ++x)
            if (isInside[static_cast<std::size_t>(y * width + x)] &&
                engine::Length(Vec3(image.At(x, y)) - ground) > 0.04f)
                cloth.emplace_back(image.At(x, y));
    const float light = std::max(GreyOf(MedianOf(cloth)), 0.05f);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            if (!isInside[static_cast<std::size_t>(y * width + x)]) continue;
            const Vec3 own(image.At(x, y));
            const float shade = std::clamp(GreyOf(own) / light, 0.0f, 1.6f);
            image.At(x, y) = Pixel(glm::clamp(target * shade, Vec3(0), Vec3(1)), image.At(x, y).a);
        }
}

std::vector<bool> GroundOf(const Image& image) {
    const int width = image.Width();
    const int height = image.Height();
    const Vec3 ground(image.At(1, 1));
    std::vector<bool> isFlat(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            isFlat[static_cast<std::size_t>(y * width + x)] = engine::Length(Vec3(image.At(x, y)) - ground) < 0.012f;
    const auto around = [&](const std::vector<bool>& is, int x, int y, int reach, bool isAll) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (is[static_cast<std::size_t>(std::clamp(y + dy, 0, height - 1) * width +
                                                std::clamp(x + dx, 0, width - 1))] != isAll)
                    return !isAll;
        return isAll;
    };
    // Ground all round, so that a pixel of cloth that happens to match it is not taken for it; and then the rim of
    // each piece as well, where its edge was smoothed into the ground.
    std::vector<bool> isOpen(isFlat.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) isOpen[static_cast<std::size_t>(y * width + x)] = around(isFlat, x, y, 1, true);
    std::vector<bool> isGround(isFlat.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            isGround[static_cast<std::size_t>(y * width + x)] = around(isOpen, x, y, 2, false);
    return isGround;
}

void FillGround(Image& image, const std::vector<bool>& isGround) {
    const int width = image.Width();
    const int height = image.Height();
    Image cloth(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cloth.At(x, y) =
                isGround[static_cast<std::size_t>(y * width + x)] ? Pixel(0) : Pixel(Vec3(image.At(x, y)), 1);
    // Near first, then from ever further off.
    std::vector<Image> blurs;
    for (const int radius : {3, 12, 48, 192}) blurs.push_back(cloth.Blurred(radius));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!isGround[static_cast<std::size_t>(y * width + x)]) continue;
            for (const Image& blur : blurs)
                if (const Pixel sum = blur.At(x, y); sum.a > 0.02f) {
                    image.At(x, y) = Pixel(Vec3(sum) / sum.a, image.At(x, y).a);
                    break;
                }
        }
}

void Ravage(Image& image, int seed) {
    const Vec3 dirt(0.26f, 0.22f, 0.16f), blood(0.24f, 0.07f, 0.045f), beneath(0.06f, 0.05f, 0.045f);
    const Vec2 size(image.Width(), image.Height());
    image.Apply([&](Vec2 uv, Pixel pixel) {
        Vec3 color(pixel);
        const float grime = SmoothStep(-0.15f, 0.45f, Fractal(uv, {6, 6}, 4, seed));
        color = glm::mix(color, color * dirt * 2.2f, 0.7f * grime);
        // Blood soaks in patches with ragged rims, darkest where it pooled.
        const CellSample patch = Cells(uv, 5, seed + 1);
        if (patch.Id < 0.4f) {
            const float rim = 0.32f + 0.12f * Fractal(uv, {24, 24}, 3, seed + 2);
            const float soaked = SmoothStep(rim, rim - 0.12f, patch.Nearest);
            color = glm::mix(color, blood * (0.6f + 0.8f * GreyOf(color)), 0.85f * soaked);
        }
        return Pixel(color, pixel.a);
    });
    // Rips: a jagged line through the cloth, its torn threads pale about a dark gap.
    constexpr int Rips = 18;
    for (int rip = 0; rip < Rips; ++rip) {
        Vec2 at = Vec2(Hash01(rip, 0, seed), Hash01(rip, 1, seed)) * size;
        const float heading = Hash01(rip, 2, seed) * 6.2832f;
        const float length = (0.025f + 0.05f * Hash01(rip, 3, seed)) * size.x;
        const float width = (0.004f + 0.004f * Hash01(rip, 4, seed)) * size.x;
        constexpr int Steps = 7;
        for (int step = 0; step < Steps; ++step) {
            const float bend = heading + 0.9f * (Hash01(rip, 10 + step, seed) - 0.5f);
            const Vec2 next = at + Vec2(std::cos(bend), std::sin(bend)) * (length / Steps);
            const float taper = std::sin(3.1416f * (static_cast<float>(step) + 0.5f) / Steps);
            const Pixel edge = image.Sample((at + next) / (2.0f * size));
            image.DrawLine(at, next, width * taper * 2.2f + 1.5f,
                           Pixel(glm::min(Vec3(edge) * 1.45f + 0.06f, Vec3(1)), 0.8f), 1.5f);
            image.DrawLine(at, next, width * taper + 0.5f, Pixel(beneath, 1), 1);
            at = next;
        }
    }
}

} // namespace bake::people
