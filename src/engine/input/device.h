#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the operating system supplies apart from the picture and the sound.
namespace engine::device {

/// Hands the window's touches, keys, mouse and focus changes to Input and Application, and captures or frees the
/// mouse. Call it before every frame.
void PumpEvents();

/// The English name of the language of a locale such as "uk_UA.UTF-8"; "Unknown" for one that is not listed.
std::string LanguageOfLocale(std::string_view locale);
/// The language of the locale's messages: LC_ALL, LC_MESSAGES or LANG, the first that is set, as the C library
/// reads them; the system's list of preferred languages when none is.
std::string PreferredLanguage();

/// The user's folder for this program's saves.
std::filesystem::path DataFolder(const std::string& company, const std::string& product);

void CopyToClipboard(const std::string& text);
std::string ClipboardText();

} // namespace engine::device
