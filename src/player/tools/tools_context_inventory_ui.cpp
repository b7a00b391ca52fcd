/*
 * Lists the held weapons in a fixed set of slots and reports a pressed slot as an event with its
 * number. A press of the weapon button fills the slots through Initialize and opens the popup if
 * there is more than one; a slot press raises the event and closes it. A slot's number is the
 * weapon's place among the held ones in the save's order, so whatever reads or makes such a number
 * must count in the same way.
 */
#include "player/tools/tools_context_inventory_ui.h"

#include "combat/weapon_rent_save_data.h"
#include "combat/weapon_types.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "foundation/global_constants.h"
#include "foundation/routines/fades.h"
#include "foundation/routines/scale.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "player/stations/mini_game.h"
#include "player/tools/tools_inventory_ui.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = 0.2f;

bool IsHeld(const WeaponRentData& rent) { return rent.IsRented || rent.IsBuyed; }

} // namespace

void ToolsContextInventoryUI::OnEnable() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
    _isOpen = false;
    Listen(ToolsInventoryUI::OnClickInventoryButton, &ToolsContextInventoryUI::OnClickToolButton);
    Listen(ToolsInventoryUI::OnNewWeaponButtonClick, &ToolsContextInventoryUI::OnNewWeaponButtonClick);
    Listen(MiniGame::OnStartMiniGame, &ToolsContextInventoryUI::OnStartMiniGame);
    for (int number = 0; number < SlotCount; ++number)
        Listen(_slots[number].Button->OnClick, [this, number] { OnButtonClicked(number); });
}

// With the fade stopped, the tail of Hide that clears `_isOpen` may never run, so it is cleared
// here.
void ToolsContextInventoryUI::OnDisable() {
    _fade.Stop();
    _isOpen = false;
}

void ToolsContextInventoryUI::OnClickToolButton(ToolTypes type) {
    // A second press of the weapon button closes the popup, as any other tool does.
    if (type != ToolTypes::Weapon || (_isOpen && _type == ToolTypes::Weapon)) {
        Hide();
        return;
    }
    _type = ToolTypes::Weapon;
    // The slots are filled even when the popup stays shut, because a lone weapon leaves nothing to
    // choose.
    if (Initialize(_type) > 1) Show();
}

int ToolsContextInventoryUI::Initialize(ToolTypes type) {
    _type = type;
    const SaveData& data = SaveSystem::Data();
    int count = 0;
    for (const auto& [weapon, rent] : data.WeaponRent.Weapons) {
        // A weapon not held takes no slot number, and those past the last slot are passed over, so
        // `_slots` is never overrun.
        if (!IsHeld(rent) || count >= SlotCount) continue;
        const SlotParts& slot = _slots[count++];
        slot.Button->Owner().SetActive(true);
        slot.Button->SetInteractable(true);
        slot.RentInfo->SetText(rent.IsRented
                                   ? Format("{0} {1}", data.WeaponRent.GetRentLeftDays(weapon, data.Day.Number),
                                            Localize("SleepUI_NewDayEvent_Days"))
                                   : std::string());
        // Levels are stored from zero and shown from one: a stored 0 reads as 1, and nothing reads
        // above the maximum.
        const int level =
            std::clamp(data.Shop.Weapons.GetModelLevel(ToInt(weapon)) + 1, 0, GlobalConstants::NewToolsMaxUpgradeLevel);
        slot.Level->SetText(Format("{0} {1}", Localize("Inventory_Lvl"), level));
        slot.Amount->SetText("");
        const auto icon = static_cast<std::size_t>(ToInt(weapon));
        if (icon < _weaponIcons.size()) slot.Icon->SetSprite(_weaponIcons[icon]);
    }
    // Slots filled by an earlier, longer list must not stay on view.
    for (int number = count; number < SlotCount; ++number) _slots[number].Button->Owner().SetActive(false);
    const float width = std::max(_sizing.MinimumWidth, _sizing.BaseWidth + _sizing.WidthPerItem * count);
    // One weapon leaves the plate at its default x; three move it by two offsets.
    const float x = _sizing.PanelDefaultX + _sizing.PanelXOffsetPerItem * static_cast<float>(count - 1);
    _transform->SetSizeDelta({width, _transform->SizeDelta().y});
    _transform->SetAnchoredPosition({x, _transform->AnchoredPosition().y});
    return count;
}

void ToolsContextInventoryUI::OnButtonClicked(int number) {
    OnClickContextToolButton.Raise(_type, number);
    StartRoutine(VLQLibrary::PopScale(_slots[number].Button->Owner(), 0.2f, true));
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    Hide();
}

// Finds the slot number by counting the held weapons ahead of `type`: if the first and third are
// held and `type` is the fourth, the number is 2. The filter must stay the same as in Initialize.
void ToolsContextInventoryUI::OnNewWeaponButtonClick(WeaponTypes type) {
    int number = 0;
    for (const auto& [weapon, rent] : SaveSystem::Data().WeaponRent.Weapons) {
        if (weapon == type) break;
        if (IsHeld(rent)) ++number;
    }
    _type = ToolTypes::Weapon;
    OnButtonClicked(number);
}

void ToolsContextInventoryUI::OnStartMiniGame(MiniGames game) {
    if (game == MiniGames::Buy && _isOpen) Hide();
}

void ToolsContextInventoryUI::Show() {
    _panelGroup->SetTakesInput(true);
    _isOpen = true;
    _fade.Stop();
    _fade = StartRoutine(VLQLibrary::DOFadePanelGroup(*_panelGroup, 1, FadeTime));
}

void ToolsContextInventoryUI::Hide() {
    _fade.Stop();
    // The popup comes in as a parameter, not a capture: this lambda is a temporary that is gone
    // once the statement ends, while the routine runs on and would be left with dead captures.
    _fade = StartRoutine([](ToolsContextInventoryUI& popup) -> Routine {
        co_await VLQLibrary::DOFadePanelGroup(*popup._panelGroup, 0, FadeTime);
        // Until the fade is over the popup still counts as open, so a weapon button press
        // meanwhile hides it again and does not refill it.
        popup._isOpen = false;
        popup._panelGroup->SetTakesInput(false);
    }(*this));
}

} // namespace sequora
