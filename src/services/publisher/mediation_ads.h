#pragma once

#include "services/publisher/ad_units.h"
#include "services/publisher/ads_provider.h"
#include "services/publisher/ads_settings.h"

#include <map>
#include <memory>
#include <optional>

namespace platform {
class AdNetwork;
}

namespace sequora::publisher {

/// The provider over the device's ad mediation network: four units, placements that carry the application's
/// version, and the game's own ad when the network has none.
class MediationAds final : public IAdsProvider {
public:
    explicit MediationAds(platform::AdNetwork& network);

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const AdsSettings& settings) override;
    void LoadAd(AdType type, std::function<void()> onComplete) override;
    bool IsAdReady(AdType type) const override;
    /// Only a banner at the bottom centre has one; elsewhere the area is empty.
    ScreenArea GetBannerRect(float scaleFactor, float marginTop, float marginSides, float marginBottom) const override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void ShowAppOpen(std::function<void()> onDone, const std::string& placement) override;
    void ShowInterstitial(std::function<void(bool)> onDone, const std::string& placement) override;
    void ShowRewarded(std::function<void(bool)> onDone, const std::string& placement) override;
    void ShowLocalAd(std::function<void()> onDone, const std::string& placement) override;
    /// Kept until the units exist, and given to them before they start.
    void SetAgeRestriction(bool isAgeRestriction) override;
    void Update() override;

    const AdUnit* Unit(AdType type) const;
    /// "OnCallNext" becomes "OnCallNext_1.2.3.4".
    std::string GetPlacementForAd(const std::string& placement) const;
    /// Takes a version of four numbers off again.
    std::string GetPlacementForCallback(const std::string& placement) const;

private:
    void CreateAdUnits();
    void OnSdkStarted();
    AdUnit* Find(AdType type) const;

    platform::AdNetwork& _network;
    const AdsSettings* _settings = nullptr;
    /// In the order Interstitial, Rewarded, Banner, AppOpen.
    std::vector<std::unique_ptr<AdUnit>> _units;
    std::vector<engine::Subscription> _subscriptions;
    std::optional<bool> _pendingAgeRestriction;
    bool _isInitialized = false;
};

} // namespace sequora::publisher
