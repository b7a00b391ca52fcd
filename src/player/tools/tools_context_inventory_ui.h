#pragma once

#include "engine/scene/behaviour.h"
#include "player/stations/mini_games.h"
#include "player/tools/tool_types.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Group;
class Image;
class Rect;
class Text;
} // namespace engine

namespace sequora {

enum class WeaponTypes;

/// The popup above the weapon button: one button for each weapon that is bought or rented, with its level and the
/// days left of a rent. It opens only when there is a choice to make.
class ToolsContextInventoryUI final : public engine::Behaviour {
public:
    /// A slot was pressed: the tool kind listed and the slot's number among the weapons bought or rented.
    static inline engine::Event<ToolTypes, int> OnClickContextToolButton;

    /// More slots than weapons that can be had at once.
    static constexpr int SlotCount = 12;

    struct SlotParts {
        engine::Handle<engine::Button> Button;
        engine::Handle<engine::Image> Icon;
        engine::Handle<engine::Text> Amount;
        engine::Handle<engine::Text> Level;
        engine::Handle<engine::Text> RentInfo;
    };
    /// How the plate grows with the slots: its width, and its x from the weapon button's.
    struct Sizing {
        float MinimumWidth = 0;
        float BaseWidth = 0;
        float WidthPerItem = 0;
        float PanelDefaultX = 0;
        float PanelXOffsetPerItem = 0;
    };

    /// `weaponIcons` holds a sprite for each weapon type, in the order of WeaponTypes.
    static ToolsContextInventoryUI& Build(engine::Object& object, engine::Group& group, engine::Rect& plate,
                                          std::array<SlotParts, SlotCount> slots, const Sizing& sizing,
                                          std::vector<std::string> weaponIcons);

    bool IsOpen() const { return _isOpen; }
    /// Fills the slots for the kind and says how many are in use.
    int Initialize(ToolTypes type);
    /// Presses the slot: the tool and the weapon are chosen, and the popup closes.
    void OnButtonClicked(int number);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickToolButton(ToolTypes type);
    void OnNewWeaponButtonClick(WeaponTypes type);
    void OnStartMiniGame(MiniGames game);
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Rect> _transform;
    std::array<SlotParts, SlotCount> _slots;
    Sizing _sizing;
    std::vector<std::string> _weaponIcons;
    engine::RoutineHandle _fade;
    ToolTypes _type = ToolTypes::Scanner;
    bool _isOpen = false;
};

} // namespace sequora
