/*
 * Declares the daily rewards' window and the cells it is made of. A cell reports a press through a
 * static event, which the window listens to; the claim leaves through another, so the window needs
 * no link to the code that pays.
 */
#pragma once

#include "economy/daily/daily_reward_settings.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct DailyRewardSaveData;

/// One day of the daily rewards' window.
class DailyRewardCell final : public engine::Behaviour {
public:
    // Carries the pressed cell's day number, from 0.
    static inline engine::Event<int> OnClickDailyRewardCell;

    static DailyRewardCell& Build(engine::Object& parent, int number);

    // The number counts from 0, but the cell's label shows one more, so 0 reads as 1.
    void Initialize(const DailyReward& reward, DailyRewardStatus status, int number);
    int Number() const { return _number; }

private:
    void OnEnable() override;
    void OnClick();

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Image> _outline;
    engine::Handle<engine::Object> _claimed;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _amount;
    engine::Handle<engine::Text> _day;
    engine::Color _presentColor;
    float _activeScale = 1.1f;
    int _number = 0;
};

/// The days of rewards, today's among them, and the button that claims it. Only the claim closes it.
class DailyRewardWindow final : public engine::Behaviour {
public:
    static inline engine::Event<> OnClaimDailyRewardClick;

    static DailyRewardWindow& Build(engine::Object& object);

    // False from the moment of the claim, while the panel is still fading out.
    bool IsShown() const { return _isShown; }

private:
    void OnEnable() override;
    void Open(DailyRewardSaveData& record);
    void ShowCurrentReward(const DailyReward& reward);
    void ShowInfo(int number);
    void OnClaimClick();

    engine::Handle<engine::Group> _panelGroup;
    // The index is the day number, by which ShowInfo finds the pressed cell.
    std::vector<engine::Handle<DailyRewardCell>> _cells;
    engine::Handle<engine::Button> _claimButton;
    engine::Handle<engine::Image> _currentIcon;
    engine::Handle<engine::Text> _currentName;
    engine::Handle<engine::Group> _infoGroup;
    engine::Handle<engine::Text> _infoText;
    // Seconds between the end of the fade-in and the start of the fade-out.
    float _infoDuration = 2.5f;
    // How far the info box's position lies from the cell's centre, upwards or downwards.
    float _infoOffset = 120;
    int _currentDay = 0;
    bool _isShown = false;
};

} // namespace sequora
