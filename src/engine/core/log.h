#pragma once

#include "engine/core/event.h"

#include <fmt/core.h>

#include <string_view>

/// The developer log, on standard error. An error means a bug and fails every test and playtest; trouble that
/// the game expects and survives (no network, an unreadable save) is a warning.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Every line, whatever the threshold.
inline Event<Level, std::string_view> OnLine;

void Write(Level level, std::string_view line);
/// Lines below this level are not printed. It starts at Warning.
void SetThreshold(Level level);
/// Errors written since the process started.
int ErrorCount();

template <class... Args> void Debug(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(Level::Debug, fmt::format(pattern, std::forward<Args>(arguments)...));
}
template <class... Args> void Info(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(arguments)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Args>(arguments)...));
}
template <class... Args> void Error(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(arguments)...));
}

} // namespace engine::log
