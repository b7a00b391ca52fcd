#pragma once

#include "bake/people/physique.h"
#include "engine/assets/model_data.h"
#include "engine/core/color.h"

namespace engine {
class JsonIn;
}

namespace bake::people {

/// A garment of the package, and how it is recoloured.
struct Wear {
    std::string Name;    ///< A folder of proxies/clothes/.
    engine::Color Color; ///< Multiplies the garment's own colours; white keeps them.
    ENGINE_FIELDS(Name, Color)
};

/// One person of the cast, as content/cast/*.json gives it.
struct PersonRecipe {
    Physique Body;
    std::string Skin;           ///< A folder of skins/, such as "young_african_male".
    std::string Eyes = "brown"; ///< An iris of proxies/eyes.
    std::string Hair;           ///< A folder of proxies/hair/, or empty for none.
    engine::Color HairColor{0.25f, 0.17f, 0.1f, 1};
    std::string Eyebrows = "eyebrow001";
    std::string Eyelashes = "Eyelashes01";
    std::vector<Wear> Clothes; ///< Innermost first.
    ENGINE_FIELDS(Body, Skin, Eyes, Hair, HairColor, Eyebrows, Eyelashes, Clothes)
    void Check(const engine::JsonIn& in) const;
};

/// The package files that the person is made from, for the bake's cache.
std::vector<fs::path> InputsOf(const PersonRecipe& recipe);

/// The package textures that the person wears.
std::vector<std::string> TexturesOf(const PersonRecipe& recipe);

/// A dressed, rigged and skinned body in three levels of detail, standing on y = 0 and facing +Z.
engine::ModelData BakePerson(const PersonRecipe& recipe);

/// Where a package texture goes among the baked ones, as a material names it: "people/" and its path, without the
/// extension.
std::string TextureName(std::string_view packageTexture);

} // namespace bake::people
