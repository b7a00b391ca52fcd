/*
 * Checks an address against a short list of schemes and characters, then passes it to xdg-open
 * through the shell. A refused address is logged and goes no further.
 */
#include "platform/desktop/desktop_link_opener.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

/// Only plain web addresses and new mails reach the shell.
bool IsSafeAddress(const std::string& address) {
    // The comparison is case-sensitive, so a scheme in capitals is refused.
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:"))
        return false;
    return std::ranges::all_of(address,
                               [](unsigned char c) {
                                   // The parameter is an unsigned char because isalnum is
                                   // undefined for negative values.
                                   return std::isalnum(c) ||
                                          std::string_view("-._~:/?#[]@!$&()*+,;=%").find(static_cast<char>(c)) !=
                                              std::string_view::npos;
                               }) &&
           address.find('\'') == std::string::npos;
}

} // namespace

void DesktopLinkOpener::Open(const std::string& address) {
    if (!IsSafeAddress(address)) {
        engine::log::Warning("not opening '{}': it is not a plain web address", address);
        return;
    }
    engine::log::Info("opening {}", address);
    // The single quotes keep characters such as & and ; literal, which is why an address may not
    // contain a quote itself. The last & runs xdg-open in the background, so the game does not
    // wait for it.
    const std::string command = "xdg-open '" + address + "' >/dev/null 2>&1 &";
    if (std::system(command.c_str()) != 0) engine::log::Warning("the browser did not open {}", address);
}

} // namespace platform
