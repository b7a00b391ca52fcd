#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"

namespace engine {
class Button;
class Canvas;
class Group;
class Text;
} // namespace engine

namespace sequora {

/// The break that the ads ask for after a long while without one: a short screen whose Continue plays an
/// interstitial and, when that ad goes out, saves and pays the player. It never shows over the pause menu, and
/// any interstitial that goes out elsewhere puts it away.
class AdPause final : public engine::Behaviour {
public:
    static constexpr int Reward = 100;
    static constexpr float FadeTime = 1;
    static constexpr float InterstitialDelay = 0.2f;

    static AdPause& Build(engine::Object& object);

    void TryToShowAdPause();
    void Show();
    void Hide();
    void OnContinueButtonClick();
    bool IsActive() const { return _isActive; }

private:
    void OnEnable() override;
    void Start() override;

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Group> _group;
    engine::Handle<engine::Text> _header;
    engine::Handle<engine::Text> _desc;
    engine::Handle<engine::Text> _continueText;
    engine::Handle<engine::Button> _continueButton;
    engine::Tween _fade;
    bool _isActive = false;
    bool _isPauseActive = false;
};

} // namespace sequora
