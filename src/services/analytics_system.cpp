/*
 * Listens to events from play, the shop, ads and offers, and turns them into calls to two
 * analytics services, while adding to the totals in the saved record. OnEnable connects the
 * handlers; Start launches the delayed and repeating work and, on an installation's first run, the
 * timing of the loading screen. SendEvent goes to AppMetrica through the publisher's facade, while
 * Design and the other Sdks() calls go to GameAnalytics. Handlers that use Data() work on the
 * record held by SaveSystem. _isTracking links Start, the loading counter and OnLoadSave, which
 * ends the timing.
 */
#include "services/analytics_system.h"

#include "combat/fight/boss_fight_handler.h"
#include "economy/collectables/openable_pickups.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/storage/preferences.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/startup/initializer.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/offers/offer_windows.h"
#include "npc/queue/queue_system.h"
#include "platform/ad_network.h"
#include "platform/analytics_sdks.h"
#include "services/publisher/analytics.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"
#include "zones/lab/laboratory.h"

using namespace engine;

namespace sequora {
namespace {

using publisher::Analytics;
using publisher::AnalyticsProviderType;

platform::AnalyticsSdks& Sdks() { return platform::AnalyticsSdks::Current(); }

// With the default value of 1 the event is a plain count; callers pass a value when the amount
// itself matters.
void Design(const std::string& name, float value = 1) { Sdks().GameAnalyticsDesignEvent(name, value); }

SaveData& Data() { return SaveSystem::Data(); }

/// The first seconds of an installation's first run, counted while the game loads.
Routine CountLoadingSeconds(Handle<AnalyticsSystem> self, std::function<void(int)> tick) {
    // Counting from 1 makes the number equal the whole seconds waited: the first tick comes after
    // one second and reports 1.
    for (int seconds = 1;; ++seconds) {
        co_await RealSeconds(1);
        // The component may be gone after the wait, and the tick passed by Start captures its bare
        // pointer, so the handle must be tested before the call.
        if (!self) co_return;
        tick(seconds);
    }
}

} // namespace

void AnalyticsSystem::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
    Analytics::SendEvent(AnalyticsProviderType::AppMetrica, name, publisher::AnalyticsValues{{key, value}});
}

void AnalyticsSystem::OnEnable() {
    Listen(GlobalEventsManager::OnEarn, &AnalyticsSystem::OnEarn);
    Listen(GlobalEventsManager::OnSpend, &AnalyticsSystem::OnSpend);
    Listen(Tutorial::OnFinishTutorialStep, &AnalyticsSystem::OnFinishTutorialStep);
    Listen(IAP::OnInApp, &AnalyticsSystem::OnInApp);
    Listen(AdsSystem::OnShowInterstitial, &AnalyticsSystem::OnShowInterstitial);
    Listen(AdsSystem::OnShowRewarded, &AnalyticsSystem::OnShowRewarded);
    // The three offer handlers below need no component state: they add the seconds a window was
    // open to the saved OfferBehaviour. The initial offer has its own method because it may also
    // change the player's paying type.
    Listen(SpecialOffersUI::OnHideSpecialOffer,
           [](SpecialOfferType type, float seconds) { Data().OfferBehaviour.AddSpecialOfferWatchData(type, seconds); });
    Listen(StarterOffersUI::OnHideStarterOffer,
           [](StarterOfferType type, float seconds) { Data().OfferBehaviour.AddStarterOfferWatchData(type, seconds); });
    Listen(SmartOffersUI::OnHideSmartOffer,
           [](SmartOfferType type, float seconds) { Data().OfferBehaviour.AddSmartOfferWatchData(type, seconds); });
    Listen(InitialOfferUI::OnHideInitialOffer, &AnalyticsSystem::OnHideInitialOffer);
    Listen(QueueSystem::OnCallFromQueue, &AnalyticsSystem::OnCallFromQueue);
    // Every paid rewarded ad, not the banner's, as the report has always been named.
    Listen(platform::AdNetwork::Current().OnRevenuePaid,
           [](platform::AdFormat format, const std::string&, const platform::AdInfo&) {
               if (format == platform::AdFormat::Rewarded) SendEvent("Banner", "Banner", "Default");
           });
    Listen(CampZone::OnFirstCampTutorial, [] { Design("Camp:Open"); });
    Listen(CampResourceHouse::OnEnterResourceHouse, [] { Design("Camp:Resources:Enter"); });
    Listen(CampResourceHouse::OnBuyCampResource, [] { Design("Camp:Resource:Buy"); });
    Listen(Laboratory::OnFirstLabTutorial, [] { Design("Stats:Lab:Open"); });
    Listen(Laboratory::OnCompleteFullResearch, [] { Design("Stats:Lab:Complete"); });
    Listen(BossFightHandler::OnExitBossFightAnalyticEvent, &AnalyticsSystem::OnFinishBossFight);
    Listen(DayManager::OnNewDay, &AnalyticsSystem::OnNewDay);
    // The lambdas drop the event's arguments, since the static handlers report only that the
    // moment came.
    Listen(CollectableOpenableWeapon::OnReadyToOpenWeapon, [](Object&, PointerTypes) { OnReadyToOpenWeapon(); });
    Listen(CollectableOpenableWeapon::OnOpenWeapon, [](WeaponTypes) { OnOpenWeapon(); });
    Listen(SaveSystem::OnLoadSave, &AnalyticsSystem::OnLoadSave);
}

// Schedules three delayed calls on each run, then leaves early unless this is the first run.
// Anything added below the early return would happen once per installation.
void AnalyticsSystem::Start() {
    StartRoutine(VLQLibrary::DelayedCall([] { Sdks().GameAnalyticsInitialize(); }, Initializer::InitializeGA));
    StartRoutine(VLQLibrary::DelayedCall([this] { UpdateVersion(); }, UpdateTimer));
    StartRoutine(VLQLibrary::DelayedCall([this] { UpdatePlaytime(); }, UpdateTimer));

    Preferences& preferences = Preferences::Current();
    // The presence of the key is the mark, not its value, so the 0 stored below is enough. It is
    // written before loading ends, so a first loading that is broken off is not timed again on the
    // next run.
    _isFirstTime = !preferences.HasKey(FirstLoadingKey);
    if (!_isFirstTime) return;
    preferences.SetInt(FirstLoadingKey, 0);
    _isTracking = true;
    _startTime = Time::RealNow();
    SendFirstLoading("start");
    // The counter has no stop of its own and goes on while the component lives; once OnLoadSave
    // clears _isTracking, its ticks send nothing.
    StartRoutine(CountLoadingSeconds(*this, [this](int seconds) {
        if (_isTracking) SendFirstLoading(Format("time_{0}", seconds));
    }));
}

// The states come in the order "start", "time_1", "time_2" and so on, then "close" when the save
// has loaded.
void AnalyticsSystem::SendFirstLoading(const std::string& state) {
    log::Info("Send event: loading_screen <state, {}>", state);
    SendEvent("loading_screen", "state", state);
}

// Runs once, UpdateTimer seconds after Start, and writes the preference only when the version
// differs from the stored one.
void AnalyticsSystem::UpdateVersion() {
    Preferences& preferences = Preferences::Current();
    const std::string& version = Application::Current().Version;
    if (preferences.GetString(LastVersionKey) != version) preferences.SetString(LastVersionKey, version);
}

void AnalyticsSystem::UpdatePlaytime() {
    // Game time: a paused game adds nothing.
    StartRoutine(VLQLibrary::DelayedCall([this] { UpdatePlaytime(); }, UpdateTimer));
    if (!SaveSystem::Instance()) return;
    AnalyticsData& analytics = Data().Analytics;
    // Steps of 5 from 0 land exactly on 3600 and 7200, so the equality test below fires once for
    // each. A step of 7 would go from 3598 to 3605 and miss the first report. The total is kept in
    // the save, so the hours run across sessions.
    analytics.Playtime += UpdateTimer;
    if (analytics.Playtime == 3600 || analytics.Playtime == 7200) SendPlaytimeStats(analytics.Playtime / 60);
}

// Called with 60 and 120, which become part of the event names. For a scanner at level 3 after an
// hour it sends Stats:Scanner:60_min:AvgLevel with value 3, then Stats:Scanner:60_min:Level_3 as a
// count.
void AnalyticsSystem::SendPlaytimeStats(int minutes) {
    const SaveData& data = Data();
    Design(Format("Stats:Reward:SoftCurrency:{0}_min", minutes), static_cast<float>(data.Analytics.Earned));
    const std::pair<std::string_view, const ShopCategoryData*> tools[] = {{"Scanner", &data.Shop.Scanners},
                                                                          {"Thermometer", &data.Shop.Thermometers},
                                                                          {"Stethoscope", &data.Shop.Stethoscopes}};
    for (const auto& [name, category] : tools) {
        const int level = category->GetModelLevel(0);
        Design(Format("Stats:{0}:{1}_min:AvgLevel", name, minutes), static_cast<float>(level));
        // Levels outside 2 to 4 are reported by the value event alone.
        if (level >= 2 && level <= 4) Design(Format("Stats:{0}:{1}_min:Level_{2}", name, minutes, level));
    }
}

void AnalyticsSystem::OnEarn(ProfitTypes, CurrencyData value) { Data().Analytics.Earned += value.Amount; }

void AnalyticsSystem::OnSpend(LossesTypes, CurrencyData value) { Data().Analytics.MoneySpend += value.Amount; }

void AnalyticsSystem::OnFinishTutorialStep(TutorialStates state) {
    // Adding 1 makes the numbering start at 1 for a state whose value is 0. Both services receive
    // the same step text.
    const std::string step = Format("{0}_{1}", ToInt(state) + 1, EnumName(state));
    Sdks().GameAnalyticsProgressionEvent(platform::ProgressionStatus::Complete, step);
    SendEvent("Tutorial", "Tutorial_Step", step);
}

void AnalyticsSystem::OnInApp(const std::string& currency, float price, const std::string& itemType,
                              const std::string& itemId, const std::string& cartType) {
    SendEvent("inapp_purchase", "buy", itemId);
    const int cents = static_cast<int>(price * 100.0f);
    Sdks().GameAnalyticsBusinessEvent(currency, cents, itemType, itemId, cartType);
    Design(Format("Stats:IAP:Day_{0}", Data().Day.Number));
}

void AnalyticsSystem::OnShowInterstitial(InterstitialPlacementTypes placement) {
    const std::string name(EnumName(placement));
    Sdks().GameAnalyticsAdEvent(platform::GameAdAction::Show, platform::GameAdType::Interstitial, "Ad", name);
    // Sent twice on purpose of grouping: "Ad" is shared with rewarded ads, while the second event
    // stands for interstitials alone.
    SendEvent("Ad", "Interstitial", name);
    SendEvent("Interstitial", "Interstitial", name);
}

void AnalyticsSystem::OnShowRewarded(RewardedPlacementTypes placement) {
    const std::string name(EnumName(placement));
    Sdks().GameAnalyticsAdEvent(platform::GameAdAction::RewardReceived, platform::GameAdType::RewardedVideo, "Ad",
                                name);
    SendEvent("Ad", "Rewarded", name);
    SendEvent("Rewarded", "Rewarded", name);
}

// The watch time is recorded in any case, but the paying type is set only while InitialOffers[0]
// is 0. A window open for 4 seconds gives Dolphin, one open for 3.9 gives Fry.
void AnalyticsSystem::OnHideInitialOffer(InitialOfferType type, float seconds) {
    SaveData& data = Data();
    data.OfferBehaviour.AddInitialOfferWatchData(type, seconds);
    if (data.IAP.InitialOffers[0] == 0)
        data.IAP.Type = seconds >= 4 ? PlayerPayingBehaviourTypes::Dolphin : PlayerPayingBehaviourTypes::Fry;
}

void AnalyticsSystem::OnCallFromQueue(NPC&, int startSize, int currentSize) {
    const SaveData& data = Data();
    // The number is how far the queue has shrunk since its start: from 8 down to 5 gives NPC_3.
    // The limit of ten days keeps the set of event names small.
    if (data.Day.Number <= 10 && data.Tutorial.IsCompleted)
        Design(Format("QueueCall:Day_{0}:NPC_{1}", data.Day.Number, startSize - currentSize));
}

void AnalyticsSystem::OnFinishBossFight(int fightNumber, int seconds, int shots) {
    Design(Format("Boss:Boss_{0}:Playtime", fightNumber), static_cast<float>(seconds));
    Design(Format("Boss:Boss_{0}:Shots", fightNumber), static_cast<float>(shots));
}

// Day 10 sends the count and three totals, day 11 the count alone, and day 31 nothing. The totals
// are those of the whole save up to then, not of the single day.
void AnalyticsSystem::OnNewDay(int day) {
    if (day > 30) return;
    Design(Format("Days:Day_{0}:Count", day));
    if (day != 5 && day != 10 && day != 20) return;
    const AnalyticsData& analytics = Data().Analytics;
    Design(Format("Days:Day_{0}:Earn", day), static_cast<float>(analytics.Earned));
    Design(Format("Days:Day_{0}:Spend", day), static_cast<float>(analytics.MoneySpend));
    Design(Format("Days:Day_{0}:Playtime", day), static_cast<float>(analytics.Playtime));
}

void AnalyticsSystem::OnReadyToOpenWeapon() {
    // Once per save: the pistol's pointer shows again after every load until the pistol is taken.
    if (std::exchange(Data().ShowWeaponPointer, true)) return;
    SendEvent("Weapon", "Show_Pointer", "Step");
}

void AnalyticsSystem::OnOpenWeapon() {
    // The exchange reads the old flag and sets it in one step: the first call sees false and
    // sends, later ones see true and return.
    if (std::exchange(Data().CollectFirstWeapon, true)) return;
    SendEvent("Weapon", "Collect_Weapon", "Step");
}

void AnalyticsSystem::OnLoadSave(SaveData&) {
    // Clearing the flag here makes later loads silent and stops the time reports. On runs after
    // the first it is already false, so nothing is sent.
    if (!std::exchange(_isTracking, false)) return;
    SendFirstLoading("close");
}

} // namespace sequora
