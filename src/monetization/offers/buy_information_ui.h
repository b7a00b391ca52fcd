#pragma once

#include "ui/windows/window.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace sequora {

/// Congratulates the player once a bought offer has been granted. Its button closes it, and with it the window of
/// whatever was bought.
class BuyInformationUI final : public Window {
public:
    /// The player has acknowledged a purchase: time for its sound and effect.
    static inline engine::Event<> OnCloseBuyWindow;
    /// For the window that opened this one.
    engine::Event<> OnCloseUI;

    static BuyInformationUI& Build(engine::Object& object);

    void Show() override;
    bool IsShown() const { return _isShown; }

private:
    void OnEnable() override;
    void OnGotItClick();

    engine::Handle<engine::Button> _openButton;
    engine::Handle<engine::Text> _headerText;
    engine::Handle<engine::Text> _descriptionText;
    engine::Handle<engine::Text> _openButtonText;
    bool _isShown = false;
};

} // namespace sequora
