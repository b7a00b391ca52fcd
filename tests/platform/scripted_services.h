#pragma once

#include "platform/ad_network.h"
#include "platform/due_answers.h"
#include "platform/http.h"
#include "platform/link_opener.h"
#include "platform/screen_sleep.h"
#include "platform/store.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// An ad network that does what the test says, one answer a frame. Nothing is ready until it has been loaded.
class ScriptedAdNetwork final : public platform::AdNetwork {
public:
    enum class Mode {
        Ready,          ///< Loads, shows, and (for a rewarded ad) pays.
        NeverLoads,     ///< A load is never answered.
        LoadFailure,    ///< Every load fails.
        DisplayFailure, ///< Loads, but fails to show.
        ClosedEarly,    ///< Shows, and the viewer closes it before the reward.
        LateAnswer,     ///< Shows, and answers LateFrames frames later.
    };

    static ScriptedAdNetwork& Install();
    static ScriptedAdNetwork& Current() { return static_cast<ScriptedAdNetwork&>(AdNetwork::Current()); }

    std::map<platform::AdFormat, Mode> Modes;
    int LateFrames = 120;
    /// Start-up answers of its own, or waits for FinishStart.
    bool StartsByItself = true;

    // What the game asked for.
    std::string Key;
    std::map<platform::AdFormat, int> Loads;
    std::vector<std::pair<platform::AdFormat, std::string>> Shows;
    std::vector<std::string> ShowUnits;
    int BannerCreations = 0;
    int BannerHides = 0;
    bool IsBannerUp = false;

    Mode ModeOf(platform::AdFormat format) const;
    void FinishStart();
    /// Runs the answers that are due; the frame does it too.
    void Pump();

    void Start(const std::string& key) override;
    bool IsStarted() const override { return _isStarted; }
    void SetConsent(bool, bool) override {}
    void Load(platform::AdFormat format, const std::string& unit) override;
    bool IsReady(platform::AdFormat format, const std::string& unit) const override;
    void Show(platform::AdFormat format, const std::string& unit, const std::string& placement) override;
    void CreateBanner(const std::string& unit, const platform::BannerOptions& options) override;
    float BannerHeight = 50;
    float Density = 2;
    float SafeBottom = 0;
    float AdaptiveBannerHeight(float) const override { return BannerHeight; }
    float ScreenDensity() const override { return Density; }
    float SafeAreaBottom() const override { return SafeBottom; }
    void HideBanner(const std::string& unit) override;

private:
    void Run(engine::Phase phase) override;
    void Later(std::function<void()> answer, int frames = 1) { _due.Add(frames, std::move(answer)); }

    bool _isStarted = false;
    bool _isStarting = false;
    std::map<std::string, bool> _ready;
    DueAnswers _due;
};

/// A store that answers each purchase as the test says, in the next frame.
class ScriptedStore final : public platform::Store {
public:
    static ScriptedStore& Install();

    platform::PurchaseResult NextResult = platform::PurchaseResult::Purchased;
    bool IsSubscribed = false;
    std::vector<platform::Product> Asked;

    bool IsAvailable() const override { return true; }
    void Purchase(const platform::Product& product, std::function<void(platform::PurchaseResult)> onDone) override;
    std::string PriceText(const platform::Product& product) const override;
    bool IsSubscriptionActive(const std::string&) const override { return IsSubscribed; }

private:
    void Run(engine::Phase phase) override;

    std::deque<std::pair<std::function<void(platform::PurchaseResult)>, platform::PurchaseResult>> _answers;
};

/// Answers nothing and keeps what was sent.
class ScriptedHttp final : public platform::Http {
public:
    static ScriptedHttp& Install();

    bool IsReachable = true;
    std::vector<platform::HttpRequest> Sent;

    platform::HttpCall Send(platform::HttpRequest request) override;
    bool IsNetworkReachable() const override { return IsReachable; }
};

class ScriptedLinkOpener final : public platform::LinkOpener {
public:
    static ScriptedLinkOpener& Install();

    std::vector<std::string> Opened;
    void Open(const std::string& address) override { Opened.push_back(address); }
};

/// Keeps each time-out that it was given.
class ScriptedScreenSleep final : public platform::ScreenSleep {
public:
    static ScriptedScreenSleep& Install();

    std::vector<std::optional<int>> Timeouts;
    void SetTimeout(std::optional<int> seconds) override { Timeouts.push_back(seconds); }
};

/// The scripted form of each of the services that sell and show ads, and of those in scripted_game_services.h.
void InstallScriptedServices();
