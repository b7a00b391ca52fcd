#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
class Image;
} // namespace engine

namespace sequora {

struct SaveData;

/// The button that switches the scanner's ultraviolet lamp, with the lamp's stamina beneath it. It shows once the
/// lamp is owned, and refuses while the lamp is locked for a restore.
class UVModeButton final : public engine::Behaviour {
public:
    /// With whether the lamp is on: the one switch of the mode.
    static inline engine::Event<bool> OnUVModeStatusChanged;

    static UVModeButton& Build(engine::Object& object, engine::Group& group, engine::Button& button,
                               engine::Image& icon, engine::Object& fillers, engine::Image& stamina,
                               engine::Image& cooldown);

    bool IsOn() const { return _onOffStatus; }

private:
    void OnEnable() override;
    void OnDisable() override { Hide(); }
    void OnFinishLoading(SaveData& data);
    void OnOnOffButtonClick();
    void OnChangeUVStaminaStatus(bool status);
    void OnChangeUVStaminaValue(float value);
    void OnChangeUVRestoreValue(float value);
    void OnOpenBaggage();
    void UpdateView();
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Object> _fillerContainer;
    engine::Handle<engine::Image> _staminaFillerImage;
    engine::Handle<engine::Image> _cooldownFillerImage;
    float _lastStaminaFillerValue = -1;
    float _lastCooldownFillerValue = -1;
    bool _isMiniGameActive = false;
    bool _onOffStatus = false;
};

} // namespace sequora
