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
    std::string Name;      ///< A folder of proxies/clothes/.
    engine::Color Color;   ///< Multiplies the garment's own colours; white keeps them.
    int Colorway = 0;      ///< One of the shirt's colours in content/cast/garments.json, from 1; 0 keeps its own.
    bool IsRagged = false; ///< Torn and stained, as the dead wear it.
    ENGINE_FIELDS(Name, Color, Colorway, IsRagged)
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
    std::vector<Wear> Clothes;               ///< Innermost first.
    engine::Color SkinColor;                 ///< Multiplies the skin: the dead are grey.
    std::string SkinLook;                    ///< A sick look for good, "pale" or "green", as a symptom lays it.
    std::string EyeLook;                     ///< Likewise "yellow" or "red".
    std::map<std::string, float> Expression; ///< Expression units of the package set in the face for good.
    float Scale = 1;                         ///< The giant is a person made larger.
    bool IsOnlyArms = false;                 ///< First-person hands: the forearms and hands, and the cuffs over them.
    ENGINE_FIELDS(Body, Skin, Eyes, Hair, HairColor, Eyebrows, Eyelashes, Clothes, SkinColor, SkinLook, EyeLook,
                  Expression, Scale, IsOnlyArms)
    void Check(const engine::JsonIn& in) const;
};

/// The package files that the person is made from, for the bake's cache.
std::vector<fs::path> InputsOf(const PersonRecipe& recipe);

/// A texture of the package as a person wears it.
struct TextureUse {
    std::string Package; ///< Relative to the package's folder.
    std::string Garment; ///< Of proxies/clothes/, if it is one.
    int Colorway = 0;
    bool IsRagged = false;
    auto operator<=>(const TextureUse&) const = default;
};

/// What the person wears.
std::vector<TextureUse> TexturesOf(const PersonRecipe& recipe);

/// A dressed, rigged and skinned body in three levels of detail, standing on y = 0 and facing +Z.
engine::ModelData BakePerson(const PersonRecipe& recipe);

/// Where a texture goes among the baked ones, as a material names it: "people/" and the package file's name without
/// the extension, and the colourway after an underscore.
std::string TextureName(const TextureUse& texture);

} // namespace bake::people
