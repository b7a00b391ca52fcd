#pragma once

#include "engine/scene/behaviour.h"
#include "player/tools/tool_types.h"

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct SaveData;
struct TutorialStateSetting;

/// The button that switches the scanner's ultraviolet lamp, with the lamp's stamina beneath it. It shows once the
/// lamp is owned, and refuses while the lamp is locked for a restore.
class UVModeButton final : public engine::Behaviour {
public:
    /// With whether the lamp is on: the one switch of the mode.
    static inline engine::Event<bool> OnUVModeStatusChanged;

    /// `finger` points at the button in the tutorial's lesson of the lamp.
    static UVModeButton& Build(engine::Object& object, engine::Group& group, engine::Button& button,
                               engine::Image& icon, engine::Object& fillers, engine::Image& stamina,
                               engine::Image& cooldown, engine::Object& finger, engine::Text& label);

    bool IsOn() const { return _onOffStatus; }
    /// The button pulses for attention, as it does on the morning that the lamp is new.
    bool IsCallingAttention() const { return _attention.IsRunning(); }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { Hide(); }
    void OnFinishLoading(SaveData& data);
    void OnOnOffButtonClick();
    void OnChangeUVStaminaStatus(bool status);
    void OnChangeUVStaminaValue(float value);
    void OnChangeUVRestoreValue(float value);
    void OnOpenBaggage();
    void OnOpenTool(ToolTypes type);
    void OnUpdateTutorialState(const TutorialStateSetting& step);
    void OnNextButtonClicked();
    void ShowPopScaleAnimation();
    void HidePopScaleAnimation();
    void UpdateView();
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Object> _fillerContainer;
    engine::Handle<engine::Image> _staminaFillerImage;
    engine::Handle<engine::Image> _cooldownFillerImage;
    engine::Handle<engine::Object> _tutorialFinger;
    engine::Handle<engine::Text> _onOffText;
    engine::RoutineHandle _attention;
    /// The day, as stored, whose first call brings the lamp to the player's attention: the third.
    int _popScaleDayNumber = 2;
    float _popScaleDelay = 2;
    float _lastStaminaFillerValue = -1;
    float _lastCooldownFillerValue = -1;
    bool _isMiniGameActive = false;
    bool _onOffStatus = false;
};

} // namespace sequora
