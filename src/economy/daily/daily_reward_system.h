#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class DailyRewardWindow;
struct DailyRewardSaveData;
struct SaveData;
enum class WeaponTypes;

/// Gives a reward for each day on which the game is played, from a list that does not start over.
class DailyRewardSystem final : public engine::Behaviour {
public:
    /// With whether a reward is waiting; decided at the scene's load and at the end of the tutorial.
    static inline engine::Event<bool> OnInitializeDailyRewardStatus;
    static inline engine::Event<DailyRewardSaveData&> OnCallToOpenDailyRewardWindow;
    static inline engine::Event<> OnOpenSomething;
    static inline engine::Event<WeaponTypes> OnOpenWeapon;

    static DailyRewardSystem& Build(engine::Object& object);

    /// A reward can be claimed now.
    static bool IsRewardWaiting();

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void CheckDailyReward();
    void OnClaim();
};

} // namespace sequora
