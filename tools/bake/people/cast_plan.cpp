/*
 * Turns the recipes of the cast into bake jobs: a model for each person and a texture for each
 * distinct use of a package image. PlanCast checks the recipes and gathers the textures of all the
 * people before it plans any of them, so shared ones are baked once. The jobs run after planning
 * has ended, so their closures hold copies of what they need. What is done to a texture depends on
 * pieces of its package path, such as "/hair/" or "skins/", and a path that stops matching them
 * silently gets other treatment.
 */
#include "bake/people/cast_plan.h"

#include "bake/kit/image.h"
#include "bake/people/garment_paint.h"
#include "bake/people/person.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace bake::people {
namespace {

const fs::path CastFolder = "content/cast/people";
// Inputs of every person's job, beside those of the recipe: a change to this code must give a new
// hash, or the cache would hand out models made by the old code.
const std::vector<fs::path> OwnSource{"tools/bake/people", "tools/bake/kit/mesh.cpp", "src/engine/assets/model_data.h"};

using Cast = std::map<std::string, PersonRecipe, std::less<>>;

/// The package's skins came out too red, the darker ones most: take some of it back towards a neutral brown.
Image::Pixel GradeSkin(Image::Pixel pixel, float darkness) {
    const float grey = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
    // Light skin keeps 0.86 of its colour and dark skin 0.74. At darkness 0, (0.8, 0.6, 0.5) has
    // grey 0.649 and comes out as about (0.755, 0.607, 0.531).
    const float keep = 0.86f - 0.12f * darkness;
    Vec3 color = glm::mix(Vec3(grey), Vec3(pixel), keep);
    color *= Vec3(0.97f, 1.0f, 1.02f + 0.04f * darkness);
    return {glm::clamp(color, Vec3(0), Vec3(1)), pixel.a};
}

/// Brown irises came out red: turn their hue towards amber, and calm them.
Image::Pixel GradeEye(Image::Pixel pixel) {
    const Vec3 color(pixel);
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // Counts only red's lead over the stronger of the other two channels, so blue, green and grey
    // pixels give 0 and stay as they are. (0.5, 0.3, 0.2) leads by 0.2, which gives 0.6 and a mix
    // with 45% amber.
    const float redness = engine::Clamp01((color.r - std::max(color.g, color.b)) * 3);
    const Vec3 amber = Vec3(grey) * Vec3(1.25f, 1.0f, 0.62f);
    return {glm::clamp(glm::mix(color, amber, redness * 0.75f), Vec3(0), Vec3(1)), pixel.a};
}

/// Hair, brows and lashes become grey with their detail kept, so that a person's hair colour tints them.
void Whiten(Image& image) {
    const auto greyOf = [](Image::Pixel pixel) { return 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b; };
    double sum = 0;
    double count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 0.5f) {
                sum += greyOf(image.At(x, y));
                ++count;
            }
    // With no opaque pixel the mean is 1, which keeps the division below defined.
    const float mean = count > 0 ? static_cast<float>(sum / count) : 1.0f;
    // Some are drawn in plain black, and keep no detail to speak of.
    const bool isFlat = mean < 0.06f;
    image.Apply([&](Vec2, Image::Pixel pixel) {
        // Brings the mean to 0.7, so that dark and fair originals take a tint alike: with a mean
        // of 0.2, a grey of 0.1 becomes 0.35, and 0.3 is cut off at 1.
        const float grey = isFlat ? 0.7f : engine::Clamp(greyOf(pixel) / mean * 0.7f, 0.0f, 1.0f);
        return Image::Pixel(Vec3(grey), pixel.a);
    });
}

/// The same for the same text on every machine.
int SeedOf(std::string_view text) {
    unsigned seed = 2166136261u;
    // FNV-1a. The cast matters because char is signed on some platforms, where a letter beyond
    // ASCII would otherwise change the upper bits too.
    for (const char letter : text) seed = (seed ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(seed & 0xffffu);
}

/// How many pixels across a texture needs. Eyes, brows, lashes and shoes are small on the body and never fill the
/// screen, so they keep a quarter of the pixels of skin, clothes and hair, which are seen from half a metre.
int SideOf(std::string_view packageTexture) {
    for (const std::string_view small : {"/eyes/", "/eyebrows/", "/eyelashes/", "/clothes/shoes"})
        if (packageTexture.find(small) != std::string_view::npos) return 256;
    return 512;
}

void PlanTexture(Plan& plan, const TextureUse& use) {
    const std::string& packageTexture = use.Package;
    const bool isSkin = packageTexture.starts_with("skins/");
    // Only hair, brows and lashes are cut out; the rest is solid, whatever the package's alpha says.
    const bool isSolid = packageTexture.find("/hair/") == std::string::npos &&
                         packageTexture.find("/eyebrows/") == std::string::npos &&
                         packageTexture.find("/eyelashes/") == std::string::npos;
    const std::string name = TextureName(use);
    // The name is also the output file and the source of the seed, so uses that should look
    // different need different names.
    plan.push_back({.Name = "textures/" + name,
                    .Inputs = {PackageFile(packageTexture), GarmentsFile, "tools/bake/people/cast_plan.cpp",
                               "tools/bake/people/garment_paint.cpp"},
                    .Run =
                        [use, packageTexture, name, isSkin, isSolid](const Output& output) {
                            Image image = Image::Read(PackageFile(packageTexture));
                            const bool isCloth = isSolid && packageTexture.find("/clothes/") != std::string::npos;
                            // Taken from the untouched image, since the ground is known by its
                            // likeness to one corner pixel, which paint and dirt would upset.
                            const std::vector<bool> ground = isCloth ? GroundOf(image) : std::vector<bool>{};
                            if (const auto look = Looks().find(use.Garment); look != Looks().end()) {
                                // Prints go before any recolouring, which keeps light and dark and
                                // would leave a logo showing as a shade.
                                PaintOver(image, look->second.Logos);
                                for (const GarmentLook::Trim& trim : look->second.Trims)
                                    Recolour(image, {trim.Box}, trim.Color);
                                // Colourway 0 keeps the package's colours and the others count
                                // from 1, so 2 takes the entry at index 1. PlanCast has already
                                // checked the range.
                                if (use.Colorway > 0)
                                    Recolour(image, look->second.Top, look->second.Colorways.at(use.Colorway - 1));
                            }
                            if (use.IsRagged) Ravage(image, SeedOf(name));
                            // Comes after the dirt and recolouring so that the gaps take the
                            // cloth's final colours, and before the resize, because the mask has
                            // one entry per pixel of the full-size image.
                            if (isCloth) FillGround(image, ground);
                            if (isSolid)
                                image.Apply([](Vec2, Image::Pixel pixel) { return Image::Pixel(Vec3(pixel), 1); });
                            else
                                Whiten(image);
                            if (packageTexture.find("/eyes/") != std::string::npos)
                                image.Apply([](Vec2, Image::Pixel pixel) { return GradeEye(pixel); });
                            if (isSkin) {
                                const float darkness = packageTexture.find("dark") != std::string::npos ? 1.0f : 0.0f;
                                image.Apply([&](Vec2, Image::Pixel pixel) { return GradeSkin(pixel, darkness); });
                            }
                            const int side = SideOf(packageTexture);
                            // Only ever shrinks: an image already as narrow as its target keeps
                            // its size.
                            if (side < image.Width()) image = image.Resized(side, side);
                            output.Write("textures/" + name + ".png", image.ToPng());
                        },
                    .Cost = 0.3f});
}

} // namespace

void PlanCast(Plan& plan) {
    std::set<TextureUse> textures;
    for (const fs::path& file : FilesIn(CastFolder, ".json")) {
        for (const auto& [key, recipe] : engine::ReadAuthoredFile<Cast>(file)) {
            for (const Wear& wear : recipe.Clothes) {
                const auto look = Looks().find(wear.Name);
                const std::size_t colorways = look == Looks().end() ? 0 : look->second.Colorways.size();
                // A garment without a look has no colourways, so only 0 passes for it. Checking
                // here names the file and the person before any job has started.
                if (wear.Colorway < 0 || static_cast<std::size_t>(wear.Colorway) > colorways)
                    throw std::runtime_error(fmt::format("{}: {} wears {} in colourway {}, of which {} has {}",
                                                         file.string(), key, wear.Name, wear.Colorway,
                                                         GarmentsFile.string(), colorways));
            }
            std::vector<fs::path> inputs = InputsOf(recipe);
            inputs.insert(inputs.end(), OwnSource.begin(), OwnSource.end());
            // The recipe itself goes in as the key, because the inputs are built from the recipe
            // and do not name the cast file, which holds other people too.
            plan.push_back({.Name = "people/" + key,
                            .Inputs = std::move(inputs),
                            .Run =
                                [key, recipe](const Output& output) {
                                    output.WriteRecord("models/people/" + key + ".model", BakePerson(recipe));
                                },
                            .Key = engine::ToJson(recipe),
                            .Cost = 4});
            for (TextureUse& texture : TexturesOf(recipe)) textures.insert(std::move(texture));
        }
    }
    // The set has dropped duplicates by now, and its sorted order keeps the plan independent of
    // who wears what first.
    for (const TextureUse& texture : textures) PlanTexture(plan, texture);
}

} // namespace bake::people
