#pragma once

#include "engine/core/fields.h"
#include "monetization/placement_types.h"
#include "monetization/shop_product_names.h"
#include "services/achievement_names.h"

#include <map>
#include <vector>

namespace sequora {

/// The player's lifetime statistics, on which achievements, offers and the leaderboard rest.
struct AnalyticsData {
    /// Runs that reached the game scene.
    int SessionCount = 0;
    /// Seconds of unpaused play.
    int Playtime = 0;
    int Earned = 0;
    int Penalty = 0;
    int MoneySpend = 0;
    /// The prices of all purchases, in dollars.
    float Revenue = 0;
    std::map<ShopProductNames, int> Purchases;
    std::map<RewardedPlacementTypes, int> Rewarded;
    std::map<InterstitialPlacementTypes, int> Interstitials;
    /// Those already reported.
    std::vector<AchievementNames> Achievements;
    int KillNPCounter = 0;
    int KillBossCounter = 0;
    int ConfiscateContrabandCounter = 0;
    int EvacuateCounter = 0;
    int HappyEvacuateCounter = 0;
    /// Nights spent in the Sequora zone, summed over its occupants.
    int NightInSequoraNPC = 0;
    int NextCounter = 0;
    int ThermometerCounter = 0;
    int StethoscopeCounter = 0;
    int AidCounter = 0;
    /// Perfect days in a row.
    int PerfectRow = 0;
    /// The leaderboard's score.
    int SymptomsDetected = 0;
    int BribeCollected = 0;
    int UsedSprays = 0;
    int UsedSyringes = 0;
    int UseCorpseDestroyer = 0;
    ENGINE_FIELDS(SessionCount, Playtime, Earned, Penalty, MoneySpend, Revenue, Purchases, Rewarded, Interstitials,
                  Achievements, KillNPCounter, KillBossCounter, ConfiscateContrabandCounter, EvacuateCounter,
                  HappyEvacuateCounter, NightInSequoraNPC, NextCounter, ThermometerCounter, StethoscopeCounter,
                  AidCounter, PerfectRow, SymptomsDetected, BribeCollected, UsedSprays, UsedSyringes,
                  UseCorpseDestroyer)

    int PurchasesCount() const;
    int RewardedCount() const;
    int GetIAP(ShopProductNames product) const;
    int GetRewarded(RewardedPlacementTypes placement) const;
    int GetInterstitial(InterstitialPlacementTypes placement) const;

    void AddRevenue(float revenue) { Revenue += revenue; }
    void AddIAP(ShopProductNames product) { ++Purchases[product]; }
    void AddRewarded(RewardedPlacementTypes placement) { ++Rewarded[placement]; }
    void AddInterstitial(InterstitialPlacementTypes placement) { ++Interstitials[placement]; }
};

} // namespace sequora
