#pragma once

#include "engine/canvas/button.h"
#include "engine/storage/settings.h"
#include "platform/scripted_services.h"
#include "services/publisher/ads.h"
#include "services/publisher/settings.h"
#include "support/world_test.h"

#include <optional>

/// The ads over a scripted network, with the shipped settings unless a test changes them.
class AdsTest : public WorldTest {
protected:
    using AdType = sequora::publisher::AdType;
    using Ads = sequora::publisher::Ads;
    using Mode = ScriptedAdNetwork::Mode;

    AdsTest() { InstallScriptedServices(); }

    static sequora::publisher::AdsSettings ShippedSettings() {
        return engine::LoadSettings<sequora::publisher::Settings>(sequora::publisher::Settings::AssetName).Ads;
    }
    /// Starts the ads and lets the network load what it preloads.
    void StartAds(const sequora::publisher::AdsSettings& settings) {
        Ads::Initialize(settings);
        RunFor(6);
    }
    void StartAds() { StartAds(ShippedSettings()); }
    static ScriptedAdNetwork& Network() { return ScriptedAdNetwork::Current(); }
    static void Tap(std::string_view name) {
        engine::World::Current().FindObject(name)->Get<engine::Button>()->Click();
    }
};

/// What one request was answered, if anything.
struct Answer {
    std::optional<bool> Value;
    int Count = 0;
    std::function<void(bool)> Callback() {
        return [this](bool value) {
            Value = value;
            ++Count;
        };
    }
};
