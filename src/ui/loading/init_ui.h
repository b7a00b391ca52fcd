#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

/// The loading screen. The loading scene and the game scene each have one, and the second takes up the bar where
/// the first left it, so the player sees one continuous load.
class InitUI final : public engine::Behaviour {
public:
    static constexpr int TipCount = 21;

    /// The leaving stage has run its time.
    static inline engine::Event<> OnReadyToTransiteScene;

    static InitUI& Build(engine::Object& object);

    /// The loading scene's stage. The screen stays up until the scene changes.
    void LoadGame();
    /// The game scene's stage: fills the rest of the bar, then fades out.
    void EnterGameScene();
    /// The stage for leaving the game scene.
    void ExitGameScene();

    /// Draws two different tips.
    void SetTips();
    void Show();
    void Hide();
    void CheckToHideUI();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFinishLoading();

    void BeginStage(float fill);
    void ShowSecondTipHalfway();
    void SlideArtTo(float x);
    float ArtMark() const;

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Object> _artToMove;
    /// The art's local positions at an empty and at a full bar.
    engine::Vec3 _startPosition;
    engine::Vec3 _finishPosition;
    float _initFillTime = 0;
    float _initFillAmount = 0;
    float _gameFillTime = 0;
    float _gameFillAmount = 0;
    engine::Handle<engine::Text> _loadingText;
    engine::Handle<engine::Image> _loadingFiller;

    std::string _tip1;
    std::string _tip2;
    bool _isFillerCompleted = false;
};

} // namespace sequora
