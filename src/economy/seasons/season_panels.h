#pragma once

#include "economy/seasons/season_settings.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

class RewardedButtonPanel;

/// The hunt's tally at the top of the screen: shown for a few seconds each time a target breaks.
class SeasonCounterPanel final : public engine::Behaviour {
public:
    static SeasonCounterPanel& Build(engine::Object& object, SeasonTypes season);

    void OnUpdateCounter(int destroyed, int total);
    bool IsShown() const;
    /// Seconds on the game's clock until the tally last shown has faded away; 0 when none is up.
    static float SecondsLeftShown();

private:
    void Start() override;
    void OnEnable() override;

    SeasonTypes _season = SeasonTypes::Christmas;
    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Image> _filler;
    engine::Handle<engine::Text> _amount;
    float _hideDuration = 3;
    float _goneAt = 0;
    static inline engine::Handle<SeasonCounterPanel> _lastShown;
};

/// The hunt's prize, offered once the last target breaks: money, sprays and syringes, doubled for an ad.
class SeasonPrizeWindow final : public engine::Behaviour {
public:
    /// The prize was claimed.
    static inline engine::Event<> OnClaimButtonClick;

    static SeasonPrizeWindow& Build(engine::Object& object, SeasonTypes season);

    void OnCompleteHalloweenEvent();
    /// The x2 ad was watched: the doubled prize is claimed at once.
    void UpgradeReward();
    void OnClaimButtonClicked();
    bool IsShown() const { return _isShown; }
    const CurrencyData& CurrentReward() const { return _currentReward; }
    int ConsumableRewardAmount() const { return _consumableRewardAmount; }

private:
    void Start() override;
    void OnEnable() override;
    CurrencyData Prize() const;
    void Refresh();
    void Fade(bool isShown);

    SeasonTypes _season = SeasonTypes::Christmas;
    int _consumableRewardAmount = 0;
    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Text> _headerText;
    engine::Handle<engine::Text> _descText;
    engine::Handle<engine::Text> _rewardMoneyText;
    engine::Handle<engine::Text> _rewardSprayText;
    engine::Handle<engine::Text> _rewardSyringeText;
    engine::Handle<engine::Button> _claimButton;
    engine::Handle<engine::Text> _claimButtonText;
    engine::Handle<RewardedButtonPanel> _x2Reward;
    CurrencyData _currentReward;
    bool _isShown = false;
};

} // namespace sequora
