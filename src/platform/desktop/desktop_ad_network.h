#pragma once

#include "engine/core/fields.h"
#include "engine/scene/object.h"
#include "platform/ad_network.h"
#include "platform/desktop/desktop_looks.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class JsonIn;
class Text;
} // namespace engine

namespace platform {

/// settings/platform/desktop_ads.json. Seconds of real time.
struct DesktopAdSettings {
    float StartSeconds = 0.5f;
    float LoadSeconds = 1.5f;
    float InterstitialSeconds = 3;
    float RewardedSeconds = 5;
    ENGINE_FIELDS(StartSeconds, LoadSeconds, InterstitialSeconds, RewardedSeconds)

    void Check(const engine::JsonIn& in) const;
};

/// Ads for a desktop, where there is no ad network: each full-screen ad is a plainly labelled card that counts
/// down and then offers its close button, and the banner is a slim strip along the edge. A rewarded ad pays as its
/// countdown ends. The game is held still while a card is up.
class DesktopAdNetwork final : public AdNetwork {
public:
    DesktopAdNetwork(DesktopAdSettings settings, std::shared_ptr<const DesktopLooks> looks);
    ~DesktopAdNetwork() override;

    void Start(const std::string& key) override;
    bool IsStarted() const override { return _isStarted; }
    void SetConsent(bool, bool) override {}

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, const BannerOptions& options) override;
    void HideBanner(const std::string& unit) override;
    /// The strip is as high whatever its width.
    float AdaptiveBannerHeight(float) const override { return BannerHeight; }

private:
    struct Unit {
        AdFormat Format = AdFormat::Interstitial;
        bool IsReady = false;
        /// Until it is ready.
        std::optional<float> LoadLeft;
    };
    struct Card {
        AdFormat Format;
        std::string Unit;
        AdInfo Info;
        float Left = 0;
        engine::Handle<engine::Object> Object;
        engine::Handle<engine::Text> Countdown;
        engine::Handle<engine::Object> CloseButton;
        engine::Subscription OnClose;
        float TimeScale = 1;
    };

    void Run(engine::Phase phase) override;
    void Tick(float delta);
    void Later(std::function<void()> answer);
    AdInfo InfoFor(const std::string& unit, const std::string& placement) const;
    void OpenCard(AdFormat format, const std::string& unit, const std::string& placement);
    void CountDown(float delta);
    void CloseCard();
    void ShowBannerStrip(const std::string& unit, const std::string& placement);

    DesktopAdSettings _settings;
    std::shared_ptr<const DesktopLooks> _looks;
    std::optional<float> _startLeft;
    bool _isStarted = false;
    std::map<std::string, Unit> _units;
    std::optional<Card> _card;
    BannerOptions _bannerOptions;
    engine::Handle<engine::Object> _banner;
    std::vector<std::function<void()>> _answers;
};

} // namespace platform
