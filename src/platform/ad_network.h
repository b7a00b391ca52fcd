#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/world.h"

#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

/// What the network says of one ad that it showed or paid for.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    /// US dollars.
    double Revenue = 0;
    std::string RevenuePrecision;
};

struct AdError {
    int Code = 0;
    std::string CodeName;
    std::string Message;
    std::string MediatedNetworkMessage;
};

/// Where the banner sits, in the network's own numbering.
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct BannerOptions {
    BannerPosition Position = BannerPosition::BottomCenter;
    engine::Color Background{1, 1, 1, 0};
    bool IsAdaptive = false;
    /// When it is not adaptive.
    int Width = 320;
    bool DisableAutoRefresh = false;
};

/// The device's ad mediation service. Ads are loaded, shown and reported by unit identifier, one unit to a format.
/// It answers through its events, at a time of its own: never inside the call that asked.
class AdNetwork : public engine::Module {
public:
    static AdNetwork& Current() { return engine::World::Get<AdNetwork>(); }

    /// Start-up has finished.
    engine::Event<> OnStarted;
    engine::Event<AdFormat, const std::string&> OnLoaded;
    engine::Event<AdFormat, const std::string&, const AdError&> OnLoadFailed;
    engine::Event<AdFormat, const std::string&, const AdInfo&> OnDisplayed;
    engine::Event<AdFormat, const std::string&, const AdInfo&> OnClicked;
    /// A full-screen ad was closed.
    engine::Event<AdFormat, const std::string&, const AdInfo&> OnHidden;
    engine::Event<AdFormat, const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;
    engine::Event<AdFormat, const std::string&, const AdInfo&> OnRevenuePaid;
    /// The viewer of a rewarded ad has earned the reward; the ad may still be on screen.
    engine::Event<const std::string&, const AdInfo&> OnRewardReceived;

    virtual void Start(const std::string& key) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetConsent(bool hasUserConsent, bool doNotSell) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    /// For the banner, shows the one that CreateBanner made.
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    /// Makes the banner and starts loading it.
    virtual void CreateBanner(const std::string& unit, const BannerOptions& options) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    /// In density-independent units, for a banner of that width; -1 is the screen's width.
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels to a density-independent unit.
    virtual float ScreenDensity() const { return 1; }
    /// Pixels along the bottom edge that the system's own controls take.
    virtual float SafeAreaBottom() const { return 0; }
};

} // namespace platform
