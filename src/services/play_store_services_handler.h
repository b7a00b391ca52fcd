#pragma once

#include "foundation/money/currency_data.h"
#include "foundation/money/day_result_types.h"
#include "foundation/singleton_behaviour.h"
#include "services/achievement_names.h"
#include "zones/camp/camp_types.h"

#include <functional>
#include <set>
#include <string>

namespace sequora {

struct GameServicesSettings;
struct GoodData;
class IHittable;
class Weapon;
struct SaveData;
class SymptomObject;

/// The game's side of the game services: signs the player in, unlocks achievements as play reaches them, reports
/// the number of detected symptoms to the leaderboard and answers the player's rank from a short cache, and opens
/// the store's review prompt when other features ask, at most once per ten minutes of play. Its counters and the
/// reported achievements are kept in the saved statistics. It lives from the loading scene on.
class PlayStoreServicesHandler final : public SingletonBehaviourDontDestroy<PlayStoreServicesHandler> {
public:
    static PlayStoreServicesHandler& Build(engine::Object& object);

    /// Asks for the review prompt; too soon after the last, or in the first ten minutes, it does nothing.
    void CallRateUs();
    /// Reports the current score.
    void UpdateLeaderboardRank();
    /// The player's rank from 1, or -1 when not signed in or not ranked.
    void GetPlayerRank(const std::string& leaderboardId, std::function<void(int)> callback);
    /// Unlocks it once; while not signed in nothing is recorded, so the next trigger tries again.
    void OpenAchievement(AchievementNames achievement);
    void LoginGooglePlayGames();
    bool IsSignedIn() const;
    const std::string& LeaderboardId() const;
    /// Service calls made for ranks, for the cache's sake.
    int RankRequests() const { return _rankRequests; }

private:
    void OnEnable() override;
    void Start() override;

    void OnLoadSave(SaveData& data);
    void OnNewDay(int day);
    void OnEarn(ProfitTypes type, CurrencyData value);
    void OnUpgrade(const GoodData& good);
    void OnUseCorpseDestroyer();
    void OnCollectBribe();
    void OnUpgradeCampResourceToMax(CampResourceTypes type);
    void OnConfiscate();
    void OnNext();
    void OnFinishMeasuring();
    void OnHeal();
    void OnFinishDayPerfectResult(bool perfect);
    void OnSuccessDetection(SymptomObject& symptom);
    void OnKillHittable(IHittable& target);
    void OnKillByWeapon(const Weapon& weapon);
    void OnInitializeHorde();
    void OnDefeatHorde();
    void OpenWhen(bool reached, AchievementNames achievement);

    const GameServicesSettings* _settings = nullptr;
    /// Game time of the last review prompt; the run starts at 0.
    float _lastCallRateUsTime = 0;
    float _lastUpdateLeaderboardTime = -999;
    int _cachedRank = -1;
    int _rankRequests = 0;
    /// The saved health as a horde fight began; -1 once the player has healed in it.
    float _playerHealth = -1;
    /// Reports on their way, so that two triggers make one report.
    std::set<AchievementNames> _reporting;
};

} // namespace sequora
