#pragma once

#include "engine/scene/world.h"

#include <functional>
#include <string>

namespace platform {

struct AppUpdateInfo {
    bool IsUpdateAvailable = false;
    std::string AvailableVersion;
};

/// The store's in-app update, which exists only on some devices: where it is not supported, nothing may be
/// asked of it.
class AppUpdate : public engine::Module {
public:
    static AppUpdate& Current() { return engine::World::Get<AppUpdate>(); }

    virtual bool IsSupported() const = 0;
    /// Answers whether the request succeeded, and what the store said.
    virtual void RequestUpdateInfo(std::function<void(bool, const AppUpdateInfo&)> onDone) = 0;
    /// The full-screen update that the player must go through; answers when it has ended, however it ended.
    virtual void StartImmediateUpdate(const AppUpdateInfo& info, bool allowAssetPackDeletion,
                                      std::function<void()> onDone) = 0;
};

} // namespace platform
