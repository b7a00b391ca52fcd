#pragma once

#include "engine/canvas/button.h"
#include "engine/core/calendar.h"
#include "engine/core/enum.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "platform/scripted_services.h"
#include "services/publisher/ads.h"
#include "services/publisher/settings.h"
#include "support/save_test.h"

/// A new game past its tutorial, with the ads over a scripted network and a scripted store, and the two managers
/// that sell and show them.
class MonetizationTest : public SaveTest {
protected:
    using Ads = sequora::publisher::Ads;
    using Mode = ScriptedAdNetwork::Mode;

    MonetizationTest() { StartRun(); }

    /// Quits and starts again on what was saved, as a player would, on `date` if one is given.
    void Restart(std::optional<engine::DateTime> date = {}, std::map<platform::AdFormat, Mode> modes = {}) {
        RestartGame();
        if (date) engine::Calendar::Replace(*date);
        StartRun(std::move(modes));
    }
    /// Hands the record to everything that loads from it, as the game scene does.
    void Load() {
        PublishSave();
        RunFrames();
    }

    static ScriptedAdNetwork& Network() { return ScriptedAdNetwork::Current(); }
    static ScriptedStore& Store() { return static_cast<ScriptedStore&>(platform::Store::Current()); }
    static sequora::AdsSystem& System() { return *sequora::AdsSystem::Instance(); }
    static sequora::IAP& Iap() { return *sequora::IAP::Instance(); }
    /// A template fills an inactive object, which the test then wakes.
    template <class Build> static auto& Built(std::string name, Build build) {
        engine::Object& object = engine::Object::Create(std::move(name));
        object.SetActive(false);
        auto& built = build(object);
        object.SetActive(true);
        return built;
    }
    static void Tap(std::string_view name) {
        engine::World::Current().FindObject(name)->Get<engine::Button>()->Click();
    }
    static sequora::publisher::AdsSettings AdsSettings() {
        auto settings = engine::LoadSettings<sequora::publisher::Settings>(sequora::publisher::Settings::AssetName).Ads;
        settings.FirstInterFirstSessionCooldown = 0;
        settings.InterCooldown = 0;
        settings.InterCooldownAfterReward = 0;
        return settings;
    }

private:
    void StartRun(std::map<platform::AdFormat, Mode> modes = {}) {
        InstallScriptedServices();
        Network().Modes = std::move(modes);
        Data().Tutorial.IsCompleted = true;
        Data().Tutorial.CurrentState = sequora::TutorialStates::FinishTutorial;
        Ads::Initialize(AdsSettings());
        sequora::AdsSystem::Build(engine::Object::Create("AdsSystem"));
        sequora::IAP::Build(engine::Object::Create("IAP"));
        RunFor(6);
    }
};
