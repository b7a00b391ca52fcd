/*
 * Reads a whole number from the remote configuration, with an empty result until that
 * configuration exists and is ready.
 */
#include "platform/remote_config.h"

#include <charconv>

namespace platform {

std::optional<int> ReadRemoteInteger(std::string_view key, int current) {
    const RemoteConfig* config = RemoteConfig::Find();
    if (!config || !config->IsReady()) return std::nullopt;
    const std::string text = config->GetValue(key, std::to_string(current));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "12" gives 12, while "12a", an empty text or a number too large
    // for an int gives 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

} // namespace platform
