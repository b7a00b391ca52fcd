#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
class Image;
class Light;
class Text;
} // namespace engine

namespace sequora {

/// The switch of the lamp on the player's cap, which lights the way ahead in the dark. It starts on, shows once
/// the game is loaded, and steps aside while a station is in use.
class HatLightModeButton final : public engine::Behaviour {
public:
    static inline engine::Event<bool> OnOnOffStatusChanged;

    static HatLightModeButton& Build(engine::Object& object, engine::Light& lamp);

    bool IsOn() const { return _onOffStatus; }

private:
    void OnEnable() override;
    void Start() override;
    void OnClick();
    void UpdateView();
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _buttonImage;
    engine::Handle<engine::Light> _lamp;
    engine::Handle<engine::Text> _onOffText;
    float _onStateAlpha = 1;
    float _offStateAlpha = 0.6f;
    float _lampIntensity = 0;
    bool _onOffStatus = true;
};

} // namespace sequora
