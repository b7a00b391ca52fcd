#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}

namespace sequora {

/// Base of a station's panel. It sits on a screen canvas of its own, which lasts for one use of the station.
class MiniGameUI : public engine::Behaviour {
public:
    engine::Event<> OnExit;

protected:
    // An override must call these too.
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnExitButtonClicked();

    /// Set by the template; it may be absent.
    engine::Handle<engine::Button> _exitButton;
};

} // namespace sequora
