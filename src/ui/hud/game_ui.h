#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"
#include "player/stations/mini_games.h"

#include <vector>

namespace engine {
class Button;
class Canvas;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct GameUISettings;
struct TutorialStateSetting;

/// The heads-up layer of the game scene: the pause button, the version, a note after a save that asks for one,
/// a red flash on every hit and a shade that deepens as health falls. It decides when the pause button may be
/// pressed: not during the tutorial, not at a station, not while the currency shop is open.
class GameUI final : public engine::Behaviour {
public:
    /// The pause button was pressed.
    static inline engine::Event<> OnPauseClick;

    /// How long the save note stays fully shown, and how long it fades, in seconds.
    static constexpr float SaveMessageDelay = 1;
    static constexpr float AnimationTime = 0.3f;

    static GameUI& Build(engine::Object& object);

    void OnPauseButtonPressed();
    /// The HUD's shop button, which opens the shop by itself: a light pulse under the thumb.
    void OnShopButtonPressed();
    void SetShopButton(engine::Button& button);
    bool IsPauseButtonShown() const;
    bool IsSaveMessageShowed() const { return _isSaveMessageShowed; }

private:
    void OnEnable() override;
    void Start() override;

    void OnOpenPauseUI();
    void OnClosePauseUI();
    void OnEnterMiniGame(MiniGames);
    void OnExitMiniGame(MiniGames);
    void OnSaveGame(bool shouldShowMessage);
    void OnStartTutorial(const TutorialStateSetting&);
    void OnFinishTutorial();
    void OnEnterCurrencyShop();
    void OnExitCurrencyShop();
    void OnUpdatePlayerHealth(float health);
    void OnGetDamage();
    void SetPauseButtonShown(bool isShown);

    engine::Handle<engine::Canvas> _gameUICanvas;
    engine::Handle<engine::Button> _pauseButton;
    engine::Handle<engine::Button> _shopButton;
    engine::Handle<engine::Text> _appVersion;
    /// The save note, plate and words, which fade as one.
    engine::Handle<engine::Group> _savePanel;
    engine::Handle<engine::Text> _savePanelText;
    engine::Handle<engine::Image> _damageImage;
    /// The flash's alpha at evenly spaced moments from its start to its end.
    std::vector<float> _damageImageAlphaCurve;
    float _damageImageDuration = 0.4f;
    engine::Handle<engine::Image> _playerHealthImage;
    float _healthImageMaxAlpha = 0.6f;

    engine::Tween _damageImageTween;
    bool _isSaveMessageShowed = false;
    bool _isMiniGameOpen = false;
};

/// The flash curve read at `time` (0..1): straight lines between evenly spaced keys.
float EvaluateCurve(const std::vector<float>& keys, float time);

} // namespace sequora
