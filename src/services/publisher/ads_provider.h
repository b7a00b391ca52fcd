#pragma once

#include "engine/core/event.h"
#include "services/publisher/ad_revenue_data.h"

#include <functional>
#include <string>

namespace sequora::publisher {

struct AdsSettings;

/// A part of the screen, in the caller's units.
struct ScreenArea {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const ScreenArea&) const = default;
};

/// What shows the ads. Its events are raised inside Update, on the main thread, except OnAdStarted, which comes
/// inside the show request.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    engine::Event<> OnInitialized;
    engine::Event<AdType, const AdRevenueData&> OnAdRevenue;
    engine::Event<AdType, const std::string&> OnAdStarted;
    /// Also for a rewarded ad, but only once its reward was earned.
    engine::Event<AdType, const std::string&> OnAdCompleted;
    engine::Event<AdType, const std::string&, const std::string&> OnAdError;
    engine::Event<const std::string&> OnLocalAdCompleted;
    engine::Event<bool> OnBannerState;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const AdsSettings& settings) = 0;
    /// Calls back once an ad of that kind is ready.
    virtual void LoadAd(AdType type, std::function<void()> onComplete) = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    /// The banner's area with margins round it, in pixels divided by the scale factor; a zero scale factor is an
    /// argument error.
    virtual ScreenArea GetBannerRect(float scaleFactor, float marginTop, float marginSides,
                                     float marginBottom) const = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowAppOpen(std::function<void()> onDone, const std::string& placement) = 0;
    /// Answers true once the ad was shown and closed, false if it could not be shown.
    virtual void ShowInterstitial(std::function<void(bool)> onDone, const std::string& placement) = 0;
    /// Answers true once the reward is earned, false if the ad could not be shown; nothing if the viewer left it.
    virtual void ShowRewarded(std::function<void(bool)> onDone, const std::string& placement) = 0;
    /// The game's own ad.
    virtual void ShowLocalAd(std::function<void()> onDone, const std::string& placement) = 0;
    virtual void SetAgeRestriction(bool isAgeRestriction) = 0;
    /// Once a frame: runs what the network has answered.
    virtual void Update() = 0;
};

} // namespace sequora::publisher
