#pragma once

#include "engine/core/handle.h"
#include "platform/ad_network.h"
#include "platform/store.h"

#include <string>

namespace engine {
class Button;
class Object;
class Text;
} // namespace engine

namespace platform {

/// The placeholder banner strip's height.
inline constexpr float BannerHeight = 34;

/// A full-screen ad's card, as drawn: the countdown is written into, and the close button waits hidden until it ends.
struct AdCardParts {
    engine::Handle<engine::Object> Screen;
    engine::Handle<engine::Text> Countdown;
    engine::Handle<engine::Button> Close;
};

/// The window that asks whether to buy.
struct StoreWindowParts {
    engine::Handle<engine::Object> Screen;
    engine::Handle<engine::Button> Buy;
    engine::Handle<engine::Button> Cancel;
};

/// How the desktop forms' own windows look. On a phone the ad network and the store draw their own; here the game's
/// interface draws them, so that this layer needs no widget kit. Each screen is kept across scenes, and the form that
/// asked for it destroys it.
class DesktopLooks {
public:
    virtual ~DesktopLooks() = default;

    virtual AdCardParts MakeAdCard(bool isRewarded) const = 0;
    /// A slim strip on that side of the screen, which covers no control.
    virtual engine::Handle<engine::Object> MakeBanner(BannerPosition position, int width) const = 0;
    virtual StoreWindowParts MakeStoreWindow(const Product& product, const std::string& price) const = 0;
};

} // namespace platform
