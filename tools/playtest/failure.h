#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {

/// Ends the script: the game did not do what the current line asks.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> pattern, Args&&... arguments)
        : runtime_error(fmt::format(pattern, std::forward<Args>(arguments)...)) {}
};

} // namespace playtest
