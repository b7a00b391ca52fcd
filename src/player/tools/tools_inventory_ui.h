#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "foundation/money/currency_data.h"
#include "player/stations/mini_games.h"
#include "player/tools/tool_types.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct GoodData;
struct SaveData;
class ToolsContextInventoryUI;
enum class WeaponTypes;

/// The row of tool buttons on the HUD: which tools are opened, their level or stock, which one is in hand, a mark
/// where an upgrade is affordable, and an ad that refills an empty spray or syringe. The weapon's button opens a
/// popup of the weapons that the player has.
class ToolsInventoryUI final : public engine::Behaviour {
public:
    static inline engine::Event<ToolTypes> OnClickInventoryButton;
    /// Makes that weapon the one chosen in the popup.
    static inline engine::Event<WeaponTypes> OnNewWeaponButtonClick;
    static inline engine::Event<> OnStopConsumeSpray;

    /// The kinds of the row's buttons, in their order.
    static constexpr std::array<ToolTypes, 7> Kinds = {
        ToolTypes::Scanner, ToolTypes::Weapon,  ToolTypes::Thermometer, ToolTypes::Stethoscope,
        ToolTypes::Spray,   ToolTypes::Syringe, ToolTypes::Vaccine};

    static ToolsInventoryUI& Build(engine::Object& object);

    /// Selects the tool, as a press of its button does.
    void OnInventoryButtonClick(ToolTypes type, engine::Object* button);
    void UpdateOpenState(const SaveData& data);
    /// Shows the upgrade marks by what the wallet holds; only the soft currency counts.
    void OnUpdateResources(ResourceTypes type, float amount);
    /// A good whose next level the player could buy now.
    static bool IsUpgradable(const GoodData& good, const SaveData& data);

private:
    struct Slot {
        engine::Handle<engine::Button> Button;
        engine::Handle<engine::Group> Group;
        engine::Handle<engine::Image> Icon;
        engine::Handle<engine::Text> Text;
        /// Tools with levels: shown while an upgrade is affordable.
        engine::Handle<engine::Object> UpgradeMark;
        /// The spray and the syringe: shown with an empty stock, whose refill an ad pays.
        engine::Handle<engine::Image> AdIcon;
        /// The goods whose upgrades the mark tells of.
        std::vector<std::string> Goods;
    };

    void OnEnable() override;
    void OnClick(int index);
    /// An empty spray or syringe: an ad brings one, which is taken in hand.
    void OfferRefill(ToolTypes type, int index);
    /// Selects what was picked up, bought or chosen in the shop; a weapon also becomes the popup's choice.
    void TakeInHand(ToolTypes type);
    void TakeWeaponInHand(WeaponTypes type);
    /// Marks the icon of the tool in hand.
    void Highlight(ToolTypes type);
    void UpdateSprayCharge(float charge);
    void UpdateAdIcons();
    void UpdateUpgradeMarks();
    /// One of a consumable is spent: the stock shows anew, and with none left the hand takes the scanner.
    void OnUseConsumable(ToolTypes type);
    void OnStartMiniGame(MiniGames game);
    void OnExitMiniGame(MiniGames game);
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    engine::RoutineHandle _fade;
    std::array<Slot, Kinds.size()> _slots;
    /// Each weapon's picture, in the order of WeaponTypes: the weapon button shows the one in hand.
    std::vector<std::string> _weaponIcons;
    /// What is left in the spray can in hand, under its button.
    engine::Handle<engine::Image> _sprayCharge;
    engine::Color _fullColor;
    engine::Color _midColor;
    engine::Color _emptyColor;
    engine::Handle<ToolsContextInventoryUI> _contextUI;
    float _activeButtonAlpha = 1;
    float _inactiveButtonAlpha = 0.35f;
    float _choosenScale = 1.1f;
    engine::Color _choosenColor;
    engine::Color _unchoosenColor;
    bool _isShopOpen = false;
    /// Whose icon is marked; none at first.
    std::optional<ToolTypes> _highlighted;
    /// The tool last taken at a shop counter, put in hand on leaving it.
    std::optional<ToolTypes> _choiceAtCounter;
};

} // namespace sequora
