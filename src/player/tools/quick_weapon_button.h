#pragma once

#include "engine/scene/behaviour.h"
#include "player/stations/mini_games.h"
#include "player/tools/tool_types.h"

namespace engine {
class Button;
class Group;
} // namespace engine

namespace sequora {

class NPC;

/// A large button that draws the weapon in one press, shown when someone starts to attack the player while the
/// weapon is not in hand. It stands where the shot button will be.
class QuickWeaponButton final : public engine::Behaviour {
public:
    static inline engine::Event<> OnQuickWeaponButtonClick;

    static QuickWeaponButton& Build(engine::Object& object);

    bool IsShown() const { return _isShown; }

private:
    void OnEnable() override;
    void OnStartAttackPlayer(NPC& npc);
    void OnActivateToolType(ToolTypes type);
    void OnQuickWeaponButton();
    void OnStartMiniGame(MiniGames game);
    void OnExitMiniGame(MiniGames game);
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Button> _button;
    ToolTypes _activeToolType = ToolTypes::Scanner;
    bool _isPlayerUnderAttack = false;
    bool _isMiniGameActive = false;
    bool _isShown = false;
};

} // namespace sequora
