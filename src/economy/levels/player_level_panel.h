#pragma once

#include "economy/levels/player_level_settings.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct SaveData;
enum class MiniGames;

/// The player's level on the heads-up display: the level, the next one and the experience bar, which the level-up
/// button replaces while a level waits to be claimed.
class PlayerLevelPanel final : public engine::Behaviour {
public:
    static inline engine::Event<const PlayerLevelReward&, int> OnLevelUpClick;

    /// On its own screen canvas.
    static PlayerLevelPanel& Build(engine::Object& object);

    bool IsOpen() const { return _isOpen; }

private:
    void OnEnable() override;
    void Start() override;
    void OnLoadSave(SaveData& data);
    void OnLevelUpButtonClicked();
    void OnUpdateLevel(int level);
    void OnUpdateExp(float exp, float required);
    void OnLevelUp(const PlayerLevelReward& reward, int level);
    void OnExitMiniGame(MiniGames kind);
    void SetOnMaxLevelState();
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Object> _fillerPanel;
    engine::Handle<engine::Image> _fillerPanelBg;
    engine::Handle<engine::Image> _fillerFast;
    engine::Handle<engine::Image> _fillerSlow;
    engine::Handle<engine::Text> _currentLevelText;
    engine::Handle<engine::Text> _nextLevelText;
    engine::Handle<engine::Text> _nextLevelNumberText;
    engine::Handle<engine::Button> _levelUpButton;
    engine::Handle<engine::Text> _levelUpButtonText;

    PlayerLevelReward _reward;
    int _level = 0;
    bool _isTutorial = false;
    bool _isOpen = false;
    bool _wasOpen = false;
    bool _isOnMaxLevel = false;
};

} // namespace sequora
