#pragma once

#include "economy/levels/player_level_settings.h"
#include "engine/scene/behaviour.h"

namespace sequora {

struct SaveData;

/// Turns what the player does into experience, offers each level when it is reached, and grants it when the player
/// claims it: its reward and one skill point.
class PlayerLevelSystem final : public engine::Behaviour {
public:
    /// Enough experience for the next level, and no level-up under way. Raised again at each gain while it waits.
    static inline engine::Event<const PlayerLevelReward&, int> OnLevelUp;
    static inline engine::Event<int> OnUpdateLevel;
    /// With the experience gathered and what the level needs.
    static inline engine::Event<float, float> OnUpdateExp;
    static inline engine::Event<> OnAddLamps;
    static inline engine::Event<> OnAddBombs;
    static inline engine::Event<> OnAddSoda;
    static inline engine::Event<> OnFullRestore;
    static inline engine::Event<> OnAddSkillPoint;
    static inline engine::Event<> OnReachMaxLevel;
    static inline engine::Event<> OnFinishLevelUpProccess;

    static PlayerLevelSystem& Build(engine::Object& object);

    void ProccessAction(PlayerActionTypes kind);
    void OnClaimLevelButtonClick(const PlayerLevelReward& reward);
    bool IsLevelUpUnderWay() const { return _isLevelUpProccessActive; }

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void CheckToGetNextLevel();

    const PlayerLevelSettings* _settings = nullptr;
    PlayerLevelSaveData* _data = nullptr;
    float _expTaskCoefficient = 1;
    float _expPlantCoefficient = 1;
    bool _isLevelUpProccessActive = false;
};

} // namespace sequora
