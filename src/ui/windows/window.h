#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Group;
}

namespace sequora {

/// Base of the full-screen windows that fade in over the game and out again, on real time. The window's object
/// carries its Group and stays active: a hidden window is transparent and takes no input.
class Window : public engine::Behaviour {
public:
    static constexpr float AnimationTime = 0.4f;
    /// How dark the shade behind a window is.
    static constexpr float BackAlpha = 0.85f;

    virtual void Show();
    virtual void Hide();
    /// The fades alone, without the pause and resume hooks.
    virtual void ShowUI();
    virtual void HideUI();

protected:
    void Awake() override;
    virtual void PauseGame();
    virtual void ResumeGame();

    engine::Handle<engine::Group> _panelGroup;

private:
    void FadeTo(bool isShown);
};

} // namespace sequora
