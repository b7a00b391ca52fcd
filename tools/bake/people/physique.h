#pragma once

#include "bake/people/package.h"
#include "engine/core/fields.h"

namespace bake::people {

/// The shape of an adult body, from the package's measured population.
struct Physique {
    float Male = 0;         ///< 0 is a woman, 1 a man.
    float Age = 30;         ///< In years, 18 to 90.
    float Muscle = 0.5f;    ///< 0..1, 0.5 being average.
    float Weight = 0.5f;    ///< 0..1, 0.5 being average.
    float Height = 0.5f;    ///< 0..1, 0.5 being average for that sex and age.
    Vec3 Ancestry{0, 0, 1}; ///< African, Asian and European shares.
    ENGINE_FIELDS(Male, Age, Muscle, Weight, Height, Ancestry)
};

/// The base body's vertices in that shape.
std::vector<Vec3> Shape(const Physique& physique);

/// A facial expression unit of the package, such as "mouth-open", as it looks on that ancestry, at `weight` (1 is
/// its full extent).
void AddExpressionUnit(std::string_view unit, float weight, const Physique& physique, std::vector<Vec3>& positions);

} // namespace bake::people
