#pragma once

#include <stdexcept>

namespace engine {

/// The game cannot run at all (no display, broken settings, missing content). The message is the one line
/// that the person at the keyboard sees before the program exits.
class FatalError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Logs the exception being handled as an error, unless it is a FatalError, which it throws on.
void ReportFault();

/// The barrier around every hook, listener, routine and tween: a bug in one of them is logged as an error
/// (which fails any test) and the rest of the frame goes on, so the player does not lose their day to it.
template <class Call> void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception&) {
        ReportFault();
    }
}

} // namespace engine
