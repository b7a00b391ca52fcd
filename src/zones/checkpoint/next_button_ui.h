#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
} // namespace engine

namespace sequora {

struct SaveData;
struct TutorialStateSetting;

/// The screen button that calls the next NPC to the check point. It shows while it is armed, the player stands by
/// the check zone and no station is open; a press disarms it until the queue is ready for the next call.
class NextButtonUI final : public engine::Behaviour {
public:
    static inline engine::Event<> OnNextButton;

    static NextButtonUI& Build(engine::Object& object);

    bool IsArmed() const { return _isActive; }
    bool IsShown() const;

private:
    void OnEnable() override;
    void Start() override;

    void OnPressNextButton();
    void OnReadyToCallNextNPC(float delay);
    void OnLoadSave(SaveData& data);
    void OnUpdateTutorialState(const TutorialStateSetting& step);
    void OnFinishTutorial();
    void UpdateActiveState();
    void Show();
    void Hide();
    void StopDelayedEnable();

    engine::Handle<engine::Button> _nextButton;
    engine::Handle<engine::Group> _group;
    engine::Handle<engine::Object> _tutorialFinger;
    /// On this stored day the shown button pulses, to be noticed.
    int _popScaleDayNumber = 2;
    bool _isActive = true;
    bool _distanceStatus = true;
    bool _isMiniGameActive = false;
    bool _isPulsing = false;
};

} // namespace sequora
