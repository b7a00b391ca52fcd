#pragma once

#include "economy/levels/player_level_settings.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

class RewardedButtonPanel;

/// Shows the level that the player has reached and its reward, which the player claims.
class LevelUpWindow final : public engine::Behaviour {
public:
    /// With the reward to grant, doubled after the x2 ad.
    static inline engine::Event<const PlayerLevelReward&> OnClaimButtonClick;

    static LevelUpWindow& Build(engine::Object& object);

    void OnLevelUpButtonClick(const PlayerLevelReward& reward, int level);
    /// The x2 ad was watched: the doubled reward is claimed at once.
    void UpgradeReward();
    bool IsShown() const { return _isShown; }

private:
    void Start() override;
    void OnEnable() override;
    void Initialize();
    void Show();
    void Hide();
    void OnClaimButtonClicked();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Text> _levelUpText;
    engine::Handle<engine::Text> _rewardText;
    engine::Handle<engine::Image> _rewardIcon;
    engine::Handle<engine::Button> _claimButton;
    engine::Handle<engine::Text> _claimButtonText;
    /// Doubles the reward for an ad.
    engine::Handle<RewardedButtonPanel> _x2Reward;
    PlayerLevelReward _reward;
    int _level = 0;
    bool _isShown = false;
    /// Each showing is claimed once, plainly or doubled.
    bool _isClaimed = true;
};

/// One skill of the skills window: its bar and the buttons that put points on it or take them off.
class SkillPanel final : public engine::Behaviour {
public:
    static inline engine::Event<PlayerSkillTypes> OnPlusButton;
    static inline engine::Event<PlayerSkillTypes> OnMinusButton;

    static SkillPanel& Build(engine::Object& parent, int number);

    void Initialize(PlayerSkillTypes kind);
    void ChangePlusButtonStatus(bool isShown);
    void ChangeMinusButtonStatus(bool isShown);
    void UpdateValue(float value, bool fast);
    void ChangeDescriptionStatus(bool isShown);
    PlayerSkillTypes Type() const { return _type; }

private:
    void OnEnable() override;
    void Press(engine::Button& button, engine::Event<PlayerSkillTypes>& event);

    engine::Handle<engine::Image> _filler;
    engine::Handle<engine::Text> _skillName;
    engine::Handle<engine::Text> _skillDescription;
    engine::Handle<engine::Button> _plusButton;
    engine::Handle<engine::Button> _minusButton;
    PlayerSkillTypes _type = PlayerSkillTypes::Strength;
};

/// After every claimed level: the player puts the free skill points on the four skills, and applies them.
class SkillsWindow final : public engine::Behaviour {
public:
    static SkillsWindow& Build(engine::Object& object);

    bool IsShown() const { return _isShown; }

private:
    void Start() override;
    void OnEnable() override;
    void Show();
    void Hide();
    void UpdateUI(bool fast);
    void OnPlusSkillButton(PlayerSkillTypes kind);
    void OnMinusSkillButton(PlayerSkillTypes kind);
    void OnClaimButtonClick();

    engine::Handle<engine::Group> _panelGroup;
    std::vector<engine::Handle<SkillPanel>> _skillPanels;
    engine::Handle<engine::Button> _claimButton;
    engine::Handle<engine::Text> _freePointsText;
    std::string _freePointsPrefix;
    std::vector<int> _usedSkillPoints;
    int _skillPointsCounter = 0;
    bool _isShown = false;
};

} // namespace sequora
