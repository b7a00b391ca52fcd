#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}

namespace sequora {

class InitUI;

/// The start panel: it sets the loading going, after asking the player to accept the terms if it is told to.
/// The game starts it without the question.
class AgreementUI final : public engine::Behaviour {
public:
    static inline engine::Event<> OnReadyToLoadGame;

    static AgreementUI& Build(engine::Object& object, InitUI& initUI);

    void OnInitialize(bool needsAgreement);

private:
    void OnEnable() override;
    void Start() override;
    void OnAcceptClick();
    void LoadGame();

    engine::Handle<InitUI> _initUI;
    engine::Handle<engine::Object> _ftuePanel;
    engine::Handle<engine::Button> _acceptButton;
};

} // namespace sequora
