#pragma once

#include <string_view>

/// Keys of the preferences, which are kept outside the saved record.
namespace sequora::GlobalGamePrefs {

/// Set to 1 on the very first launch.
inline constexpr std::string_view FirstLaunchCountry = "FirstLaunchCountry";
/// The name of the game language that the last launch took from the device.
inline constexpr std::string_view Language = "Language";
/// The player's answer to the agreement panel.
inline constexpr std::string_view AcceptAds = "AcceptAds";

} // namespace sequora::GlobalGamePrefs
