#pragma once

#include "engine/core/fields.h"
#include "platform/remote_config.h"

#include <map>

namespace platform {

/// settings/platform/remote_config.json: what the publisher's remote configuration would answer.
struct DesktopRemoteValues {
    std::map<std::string, std::string> Values;
    ENGINE_FIELDS(Values)
};

/// The remote configuration of a desktop, which is the settings file, ready at once.
class DesktopRemoteConfig final : public RemoteConfig {
public:
    explicit DesktopRemoteConfig(DesktopRemoteValues values) : _values(std::move(values)) {}

    bool IsReady() const override { return true; }
    std::string GetValue(std::string_view key, std::string_view fallback) const override {
        const auto found = _values.Values.find(std::string(key));
        return found == _values.Values.end() ? std::string(fallback) : found->second;
    }

private:
    DesktopRemoteValues _values;
};

} // namespace platform
