#pragma once

#include "engine/storage/settings.h"
#include "platform/desktop/curl_http.h"
#include "platform/scripted_game_services.h"
#include "platform/scripted_services.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/settings.h"
#include "support/world_test.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

/// The analytics facade over scripted libraries, after the ads, as the start-up has it. Web requests are scripted,
/// or real ones for a test that gives its own server.
class AnalyticsTest : public WorldTest {
protected:
    using AdType = sequora::publisher::AdType;
    using Ads = sequora::publisher::Ads;
    using Analytics = sequora::publisher::Analytics;
    using Type = sequora::publisher::AnalyticsProviderType;
    using Settings = sequora::publisher::AnalyticsSettings;

    explicit AnalyticsTest(bool hasRealHttp = false) { InstallServices(hasRealHttp); }

    void InstallServices(bool hasRealHttp = false) {
        ScriptedAdNetwork::Install();
        ScriptedStore::Install();
        if (hasRealHttp)
            engine::World::Install<platform::Http>(std::make_unique<platform::CurlHttp>());
        else
            ScriptedHttp::Install();
        ScriptedLinkOpener::Install();
        InstallScriptedGameServices();
    }
    /// A new run on the same data folder, with the same services.
    void Restart(bool hasRealHttp = false) {
        RestartWorld();
        InstallServices(hasRealHttp);
    }

    static sequora::publisher::Settings Shipped() {
        return engine::LoadSettings<sequora::publisher::Settings>(sequora::publisher::Settings::AssetName);
    }
    static Settings ShippedAnalytics() { return Shipped().Analytics; }
    /// Every service enabled and none logging.
    static Settings AllEnabled() { return {}; }

    /// Starts the ads and lets them load, then the analytics, as the start-up does.
    void Start(const Settings& settings) {
        Ads::Initialize(Shipped().Ads);
        RunFor(6);
        Analytics::Initialize(settings);
    }
    static ScriptedAdNetwork& Network() { return ScriptedAdNetwork::Current(); }
    static ScriptedAnalytics& Sdks() { return ScriptedAnalytics::Current(); }
    static std::vector<std::string> Lines(std::string_view what) { return Sdks().LinesOf(what); }
    /// The names of the events that reached AppMetrica, in order.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const std::string& line : Sdks().LinesOf("AppMetrica.ReportEvent"))
            names.push_back(nlohmann::json::parse(line)["name"]);
        return names;
    }

    /// Runs frames at the pace of the wall clock, as real transfers need.
    bool RunUntilReal(const std::function<bool()>& isDone, float seconds) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!isDone()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};
