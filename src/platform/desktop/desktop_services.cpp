/*
 * Fills the current world with the desktop services, each registered under its interface, which is
 * the type that callers look it up by. The world must be current beforehand, since a service may
 * read the world's options while it is being built.
 */
#include "platform/desktop/desktop_services.h"

#include "engine/storage/settings.h"
#include "platform/desktop/analytics_lines.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_ad_network.h"
#include "platform/desktop/desktop_game_services.h"
#include "platform/desktop/desktop_haptics.h"
#include "platform/desktop/desktop_link_opener.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_remote_config.h"
#include "platform/desktop/desktop_screen_sleep.h"
#include "platform/desktop/desktop_store.h"

namespace platform {
namespace {

// Service and Form are named by the caller and Args are deduced. The form is built only if the
// service is absent, but its arguments are evaluated before that test, so settings are loaded
// either way.
template <class Service, class Form, class... Args> void Install(Args&&... arguments) {
    if (!engine::World::Find<Service>())
        engine::World::Install<Service>(std::make_unique<Form>(std::forward<Args>(arguments)...));
}

} // namespace

void InstallDesktopServices(std::shared_ptr<const DesktopLooks> looks) {
    Install<Haptics, DesktopHaptics>();
    Install<Http, CurlHttp>();
    // looks is passed on without a move, because the store below needs the same pointer.
    Install<AdNetwork, DesktopAdNetwork>(engine::LoadSettings<DesktopAdSettings>("platform/desktop_ads"), looks);
    Install<Store, DesktopStore>(looks);
    Install<LinkOpener, DesktopLinkOpener>();
    Install<AnalyticsSdks, DesktopAnalytics>();
    Install<GameServices, DesktopGameServices>();
    Install<Notifications, DesktopNotifications>();
    Install<AppUpdate, DesktopAppUpdate>();
    Install<DeviceRegion, DesktopRegion>();
    Install<ScreenSleep, DesktopScreenSleep>();
    Install<RemoteConfig, DesktopRemoteConfig>(engine::LoadSettings<DesktopRemoteValues>("platform/remote_config"));
}

} // namespace platform
