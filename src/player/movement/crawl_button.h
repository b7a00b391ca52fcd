#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
class Image;
} // namespace engine

namespace sequora {

enum class MiniGames;
struct TutorialStateSetting;

/// The HUD's switch between standing and crouching.
class CrawlButton final : public engine::Behaviour {
public:
    static inline engine::Event<> OnSitButtonClick;

    /// `object` holds the button; the image shows what a press will do.
    static CrawlButton& Build(engine::Object& object, engine::Group& group, engine::Button& button,
                              engine::Image& image, engine::Object& tutorialFinger);

    bool IsSitting() const { return _isSitting; }

private:
    void OnEnable() override;
    void OnCrawlButtonClick();
    void OnUpdateSittingStatus(bool isSitting);
    void OnStartMiniGame(MiniGames);
    void OnExitMiniGame(MiniGames);
    void OnUpdateTutorialState(const TutorialStateSetting& step);

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Object> _tutorialFinger;
    bool _isSitting = false;
    bool _isTutorialFingerActive = false;
};

} // namespace sequora
