#pragma once

#include <array>
#include <string_view>

/// The skeleton that every person has. A body faces +Z with its soles at y = 0, so its left side (".L") is at -X.
/// In the bind pose the arms hang about 45 degrees out with the elbows bent forward, and no bone is rotated: bodies
/// differ only in where their joints lie, and one clip fits them all.
namespace bake::people {

struct RigBone {
    std::string_view Name;
    std::string_view Parent; ///< Empty for the root.
};

/// Parents come first. These are the first nodes of a person's model, and its bones, in this order.
/// "root" lies midway between the hip joints. "upperarm02" and "lowerarm02" lie halfway along their limb and only
/// spread its twist. "toe1-1" is the ball of the foot. Fingers count from the thumb; "orbicularis03" is the upper lid.
// clang-format off
inline constexpr std::array<RigBone, 62> Rig{{
    {"root", ""},
    {"spine04", "root"}, {"spine03", "spine04"}, {"spine02", "spine03"}, {"spine01", "spine02"},
    {"neck01", "spine01"}, {"neck03", "neck01"}, {"head", "neck03"},
    {"eye.L", "head"}, {"eye.R", "head"}, {"orbicularis03.L", "head"}, {"orbicularis03.R", "head"},

    {"upperleg01.L", "root"}, {"lowerleg01.L", "upperleg01.L"}, {"foot.L", "lowerleg01.L"}, {"toe1-1.L", "foot.L"},
    {"upperleg01.R", "root"}, {"lowerleg01.R", "upperleg01.R"}, {"foot.R", "lowerleg01.R"}, {"toe1-1.R", "foot.R"},

    {"clavicle.L", "spine01"}, {"upperarm01.L", "clavicle.L"}, {"upperarm02.L", "upperarm01.L"},
    {"lowerarm01.L", "upperarm02.L"}, {"lowerarm02.L", "lowerarm01.L"}, {"wrist.L", "lowerarm02.L"},
    {"finger1-1.L", "wrist.L"}, {"finger1-2.L", "finger1-1.L"}, {"finger1-3.L", "finger1-2.L"},
    {"finger2-1.L", "wrist.L"}, {"finger2-2.L", "finger2-1.L"}, {"finger2-3.L", "finger2-2.L"},
    {"finger3-1.L", "wrist.L"}, {"finger3-2.L", "finger3-1.L"}, {"finger3-3.L", "finger3-2.L"},
    {"finger4-1.L", "wrist.L"}, {"finger4-2.L", "finger4-1.L"}, {"finger4-3.L", "finger4-2.L"},
    {"finger5-1.L", "wrist.L"}, {"finger5-2.L", "finger5-1.L"}, {"finger5-3.L", "finger5-2.L"},

    {"clavicle.R", "spine01"}, {"upperarm01.R", "clavicle.R"}, {"upperarm02.R", "upperarm01.R"},
    {"lowerarm01.R", "upperarm02.R"}, {"lowerarm02.R", "lowerarm01.R"}, {"wrist.R", "lowerarm02.R"},
    {"finger1-1.R", "wrist.R"}, {"finger1-2.R", "finger1-1.R"}, {"finger1-3.R", "finger1-2.R"},
    {"finger2-1.R", "wrist.R"}, {"finger2-2.R", "finger2-1.R"}, {"finger2-3.R", "finger2-2.R"},
    {"finger3-1.R", "wrist.R"}, {"finger3-2.R", "finger3-1.R"}, {"finger3-3.R", "finger3-2.R"},
    {"finger4-1.R", "wrist.R"}, {"finger4-2.R", "finger4-1.R"}, {"finger4-3.R", "finger4-2.R"},
    {"finger5-1.R", "wrist.R"}, {"finger5-2.R", "finger5-1.R"}, {"finger5-3.R", "finger5-2.R"},
}};
// clang-format on

/// -1 for a name that the skeleton does not have.
constexpr int BoneIndex(std::string_view name) {
    for (std::size_t index = 0; index < Rig.size(); ++index)
        if (Rig[index].Name == name) return static_cast<int>(index);
    return -1;
}

} // namespace bake::people
