/*
 * Turns a person's measurements into vertex positions by adding weighted targets to a copy of the
 * base body. Sex, age, muscle, weight and ancestry are each split into shares that sum to 1, and
 * the shares are multiplied, so a target counts as much as the body belongs to its combination.
 * Expression units are blended by ancestry in the same way, but in place, on positions that the
 * caller passes in.
 */
#include "bake/people/physique.h"

#include <fmt/core.h>

#include <array>

namespace bake::people {
namespace {

struct Share {
    std::string_view Name;
    float Weight;
};

/// A value of 0..1 as shares of the package's three stations: least, average and most.
std::array<Share, 3> Stations(float value, std::array<std::string_view, 3> names) {
    // Without the clamp a share could turn negative. A value of 0.25 gives 0.5, 0.5, 0 and a value
    // of 0.75 gives 0, 0.5, 0.5.
    value = engine::Clamp01(value);
    if (value < 0.5f) return {{{names[0], 1 - 2 * value}, {names[1], 2 * value}, {names[2], 0}}};
    return {{{names[0], 0}, {names[1], 2 - 2 * value}, {names[2], 2 * value - 1}}};
}

std::array<Share, 2> Sexes(const Physique& physique) {
    const float male = engine::Clamp01(physique.Male);
    return {{{"female", 1 - male}, {"male", male}}};
}

/// The package has bodies at 11, 25 and 90 years; adults lie between the last two, with a little of the first in
/// the youngest.
std::array<Share, 3> Ages(const Physique& physique) {
    // The clamp keeps both branches within 0..1: 18 years give half child and half young, 25
    // wholly young, 90 wholly old.
    const float age = engine::Clamp(physique.Age, 18.0f, 90.0f);
    if (age < 25) return {{{"child", (25 - age) / 14}, {"young", (age - 11) / 14}, {"old", 0}}};
    return {{{"child", 0}, {"young", (90 - age) / 65}, {"old", (age - 25) / 65}}};
}

// Shares need not sum to 1: (1, 0, 1) becomes (0.5, 0, 0.5). Negative ones count as zero, and if
// nothing is left the third takes all, which avoids a division by zero.
std::array<Share, 3> Ancestries(const Physique& physique) {
    const Vec3 shares = glm::max(physique.Ancestry, Vec3(0));
    const float total = shares.x + shares.y + shares.z;
    const Vec3 normal = total > 0 ? shares / total : Vec3(0, 0, 1);
    return {{{"african", normal.x}, {"asian", normal.y}, {"caucasian", normal.z}}};
}

} // namespace

std::vector<Vec3> Shape(const Physique& physique) {
    std::vector<Vec3> positions = Body().Positions;
    const Targets& targets = Targets::Get();
    const auto muscles = Stations(physique.Muscle, {"minmuscle", "averagemuscle", "maxmuscle"});
    const auto weights = Stations(physique.Weight, {"minweight", "averageweight", "maxweight"});
    // Now -1..1, with 0 as average: 0.75 becomes 0.5, half of the "maxheight" target.
    const float height = engine::Clamp(physique.Height, 0.0f, 1.0f) * 2 - 1;
    for (const auto& [sex, sexShare] : Sexes(physique))
        for (const auto& [age, ageShare] : Ages(physique)) {
            const float share = sexShare * ageShare;
            if (share <= 0) continue;
            for (const auto& [ancestry, ancestryShare] : Ancestries(physique))
                targets.Add(fmt::format("macrodetails/{}-{}-{}", ancestry, sex, age), share * ancestryShare, positions);
            for (const auto& [muscle, muscleShare] : muscles)
                for (const auto& [weight, weightShare] : weights) {
                    const float build = share * muscleShare * weightShare;
                    if (build <= 0) continue;
                    targets.Add(fmt::format("macrodetails/universal-{}-{}-{}-{}", sex, age, muscle, weight), build,
                                positions);
                    // Average height has no target of its own, so nothing is added for it.
                    if (height != 0)
                        targets.Add(fmt::format("macrodetails/height/{}-{}-{}-{}-{}", sex, age, muscle, weight,
                                                height > 0 ? "maxheight" : "minheight"),
                                    build * std::abs(height), positions);
                }
        }
    return positions;
}

void AddExpressionUnit(std::string_view unit, float weight, const Physique& physique, std::vector<Vec3>& positions) {
    for (const auto& [ancestry, share] : Ancestries(physique))
        Targets::Get().Add(fmt::format("expression/units/{}/{}", ancestry, unit), weight * share, positions);
}

} // namespace bake::people
