#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/money/day_result_types.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace sequora {

class RewardedButtonPanel;
struct NewDayEventsSettingsSO;

/// One notice on the sleep screen's new-day page: what it is about, and either the days left or "today". The
/// countdown to the convoy may offer to evacuate the camp at once.
class NewDayEventPanel final : public engine::Behaviour {
public:
    /// The camp is to evacuate everyone now.
    static inline engine::Event<> OnEvacuationNow;

    static NewDayEventPanel& Build(engine::Object& parent, int number);

    void Initialize(NewDayEventTypes kind, int value);
    /// The evacuate-now offer's success: the camp leaves at once, and the row tells of today's convoy.
    void EvacuationNow();

private:
    void ShowToday();
    void HideEvacuationNow();

    const NewDayEventsSettingsSO* _settings = nullptr;
    engine::Handle<engine::Object> _specialFx;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _desc;
    engine::Handle<engine::Text> _leftDaysDescText;
    engine::Handle<engine::Text> _leftDaysAmountText;
    engine::Handle<engine::Object> _leftDaysContainer;
    engine::Handle<engine::Object> _todayContainer;
    engine::Handle<engine::Text> _todayText;
    engine::Handle<RewardedButtonPanel> _evacuationNowButton;
};

} // namespace sequora
