#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "player/stations/mini_games.h"
#include "player/tools/tool_types.h"

#include <array>

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct SaveData;

/// The row of tool buttons on the HUD: which tools are opened, their level or stock, and which one is in hand.
class ToolsInventoryUI final : public engine::Behaviour {
public:
    static inline engine::Event<ToolTypes> OnClickInventoryButton;
    static inline engine::Event<> OnStopConsumeSpray;

    /// The kinds of the row's buttons, in their order.
    static constexpr std::array<ToolTypes, 7> Kinds = {
        ToolTypes::Scanner, ToolTypes::Weapon,  ToolTypes::Thermometer, ToolTypes::Stethoscope,
        ToolTypes::Spray,   ToolTypes::Syringe, ToolTypes::Vaccine};

    static ToolsInventoryUI& Build(engine::Object& object);

    /// Selects the tool, as a press of its button does.
    void OnInventoryButtonClick(ToolTypes type, engine::Object* button);
    void UpdateOpenState(const SaveData& data);

private:
    struct Slot {
        engine::Handle<engine::Button> Button;
        engine::Handle<engine::Group> Group;
        engine::Handle<engine::Image> Icon;
        engine::Handle<engine::Text> Text;
    };

    void OnEnable() override;
    void OnClick(int index);
    /// One of a consumable is spent: the stock shows anew, and with none left the hand takes the scanner.
    void OnUseConsumable(ToolTypes type);
    void OnStartMiniGame(MiniGames game);
    void OnExitMiniGame(MiniGames game);
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::RoutineHandle _fade;
    std::array<Slot, Kinds.size()> _slots;
    /// What is left in the spray can in hand, under its button.
    engine::Handle<engine::Image> _sprayCharge;
    float _activeButtonAlpha = 1;
    float _inactiveButtonAlpha = 0.35f;
    float _choosenScale = 1.1f;
    engine::Color _choosenColor;
    engine::Color _unchoosenColor;
    bool _isShopOpen = false;
};

} // namespace sequora
