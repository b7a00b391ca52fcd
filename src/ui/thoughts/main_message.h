#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Group;
class Text;
} // namespace engine

namespace sequora {

/// A one-line panel that fades in with a message, holds it, then drifts up as it fades away. A message that comes
/// while another shows is not taken.
class MainMessage : public engine::Behaviour {
public:
    bool IsReadyToShow() const { return _readyToShow; }
    const std::string& Message() const;

protected:
    void Start() override;

    /// Shows what is in the text for `showTime` seconds of game time after its fade-in.
    void ShowMessage(float showTime);
    void HideMessage();
    void ReadyToShowNextMessage();

    engine::Handle<engine::Text> _messageText;
    engine::Handle<engine::Group> _messageGroup;
    /// Seconds of real time.
    float _panelScaleTime = 0.25f;
    /// The drift while hiding, as a share of the screen's height.
    float _percentUpScreen = 0.05f;
    /// Seconds of real time.
    float _hideTime = 0.5f;
    /// The panel's anchored position at rest.
    engine::Vec2 _panelStartPosition{0};
    bool _readyToShow = true;
};

} // namespace sequora
