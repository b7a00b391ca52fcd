#pragma once

#include "platform/app_update.h"
#include "platform/device_region.h"
#include "platform/notifications.h"

namespace platform {

/// Reminders on a desktop are written to the services log, as scheduled and as cancelled.
class DesktopNotifications final : public Notifications {
public:
    void Initialize() override;
    void CancelAll() override;
    bool WasOpenedFromNotification() const override { return false; }
    void Send(const LocalNotification& notification) override;
};

/// A desktop build is updated by whoever installed it, so there is no in-app update.
class DesktopAppUpdate final : public AppUpdate {
public:
    bool IsSupported() const override { return false; }
    void RequestUpdateInfo(std::function<void(bool, const AppUpdateInfo&)>) override {}
    void StartImmediateUpdate(const AppUpdateInfo&, bool, std::function<void()>) override {}
};

/// The territory of the user's locale (LC_ALL, LC_MESSAGES or LANG, as in en_GB.UTF-8).
class DesktopRegion final : public DeviceRegion {
public:
    std::string CountryCode() const override;
    /// "en_GB.UTF-8" gives "GB"; a locale without a territory gives "".
    static std::string TerritoryOf(std::string_view locale);
};

} // namespace platform
