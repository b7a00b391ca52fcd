#pragma once

#include <string>

namespace sequora {

inline constexpr const char* CompanyName = "Velquist";
inline constexpr const char* ProductName = "Sequora";

/// Turns the current, empty world into the game: its services, its load hooks and its scenes. The next frames
/// bring up the loading scene. The window and the sound device are the caller's to add.
void StartGame(std::string deviceLanguage);

} // namespace sequora
