#pragma once

#include "foundation/money/currency_data.h"
#include "foundation/money/day_result_types.h"
#include "foundation/singleton_behaviour.h"
#include "monetization/offer_types.h"
#include "monetization/placement_types.h"
#include "ui/tutorial/tutorial_states.h"

#include <string>

namespace sequora {

class NPC;
struct SaveData;

/// The game's own analytics: turns what happens in play into events for AppMetrica (through the analytics
/// facade) and for GameAnalytics, keeps the running statistics of the saved record, records how long offer
/// windows stay open, and times the very first loading of an installation. It lives from the loading scene on.
class AnalyticsSystem final : public SingletonBehaviourDontDestroy<AnalyticsSystem> {
public:
    static constexpr std::string_view FirstLoadingKey = "FirstLoading";
    static constexpr std::string_view LastVersionKey = "LastVersion";
    /// Seconds of play between two additions to the play time.
    static constexpr int UpdateTimer = 5;

    /// Sends to AppMetrica.
    static void SendEvent(const std::string& name, const std::string& key, const std::string& value);

private:
    void OnEnable() override;
    void Start() override;

    void UpdateVersion();
    void UpdatePlaytime();
    void SendPlaytimeStats(int minutes);
    void SendFirstLoading(const std::string& state);

    void OnEarn(ProfitTypes type, CurrencyData value);
    void OnSpend(LossesTypes type, CurrencyData value);
    void OnFinishTutorialStep(TutorialStates state);
    void OnInApp(const std::string& currency, float price, const std::string& itemType, const std::string& itemId,
                 const std::string& cartType);
    void OnShowInterstitial(InterstitialPlacementTypes placement);
    void OnShowRewarded(RewardedPlacementTypes placement);
    void OnHideInitialOffer(InitialOfferType type, float seconds);
    void OnCallFromQueue(NPC& npc, int startSize, int currentSize);
    void OnFinishBossFight(int fightNumber, int seconds, int shots);
    void OnNewDay(int day);
    /// The service pistol's pickup: pointed out, then taken, each reported once per saved game.
    static void OnReadyToOpenWeapon();
    static void OnOpenWeapon();
    void OnLoadSave(SaveData& data);

    bool _isFirstTime = false;
    bool _isTracking = false;
    float _startTime = 0;
};

} // namespace sequora
