#pragma once

#include <string_view>

/// Object tags that the vision rays test.
namespace sequora::GlobalGameTags {

inline constexpr std::string_view UntaggedTag = "Untagged";
inline constexpr std::string_view CollectableTag = "Collectable";
/// A body part of an NPC or a boss, for as long as its ragdoll is set up.
inline constexpr std::string_view ScannerCapsuleTag = "ScannerCapsule";

} // namespace sequora::GlobalGameTags
