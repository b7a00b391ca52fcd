#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace sequora {

enum class ConfirmationTypes { Exit, Stuck };

/// A modal yes-or-no question. The asker listens to OnApprove and OnCancel, then calls Init. Both are raised
/// after the window has hidden, so a handler may ask again at once.
class ConfirmationWindow final : public engine::Behaviour {
public:
    static inline engine::Event<ConfirmationTypes> OnShowConfirmationWindow;
    static inline engine::Event<ConfirmationTypes> OnHideConfirmationWindow;

    engine::Event<> OnApprove;
    engine::Event<bool> OnApproveTutorial;
    engine::Event<> OnCancel;

    static ConfirmationWindow& Build(engine::Object& object);

    /// Writes the question and shows the window.
    void Init(ConfirmationTypes type);
    void ShowWindow();
    void HideWindow();

    ConfirmationTypes Type() const { return _type; }

private:
    void OnEnable() override;
    void YesButtonClick();
    void OnYes();
    void NoButtonClick();
    void AcknowledgePress(engine::Button& button);

    engine::Handle<engine::Image> _blackBackground;
    engine::Handle<engine::Object> _panel;
    engine::Handle<engine::Text> _actionText;
    engine::Handle<engine::Text> _questionText;
    engine::Handle<engine::Button> _yesButton;
    engine::Handle<engine::Text> _yesButtonText;
    engine::Handle<engine::Button> _noButton;
    engine::Handle<engine::Text> _noButtonText;
    bool _isShowTutorialButton = false;
    bool _isTutorialMarkActive = false;

    ConfirmationTypes _type = ConfirmationTypes::Exit;
};

} // namespace sequora
