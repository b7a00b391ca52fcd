#include "player/tools/tools_inventory_ui.h"

#include "economy/collectables/openable_pickups.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "foundation/routines/fades.h"
#include "foundation/routines/scale.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/iap.h"
#include "player/player_manager.h"
#include "player/stations/mini_game.h"
#include "player/tools/spray_handler.h"
#include "player/tools/syringe.h"
#include "player/tools/tool_handler.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float FadeTime = 0.2f;
constexpr float HighlightTime = 0.1f;

bool IsConsumable(ToolTypes type) {
    return type == ToolTypes::Spray || type == ToolTypes::Syringe || type == ToolTypes::Vaccine;
}

/// The category whose chosen model's level the button shows; null for kinds without levels.
const ShopCategoryData* LevelledCategory(const ShopData& shop, ToolTypes type) {
    switch (type) {
    case ToolTypes::Scanner: return &shop.Scanners;
    case ToolTypes::Thermometer: return &shop.Thermometers;
    case ToolTypes::Stethoscope: return &shop.Stethoscopes;
    default: return nullptr;
    }
}

const ShopConsumableData* Stock(const ShopData& shop, ToolTypes type) {
    switch (type) {
    case ToolTypes::Spray: return &shop.Sprays;
    case ToolTypes::Syringe: return &shop.Syringes;
    case ToolTypes::Vaccine: return &shop.Vaccines;
    default: return nullptr;
    }
}

} // namespace

void ToolsInventoryUI::OnEnable() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
    Listen(SaveSystem::OnLoadSave, &ToolsInventoryUI::UpdateOpenState);
    Listen(MiniGame::OnStartMiniGame, &ToolsInventoryUI::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &ToolsInventoryUI::OnExitMiniGame);
    Listen(IAP::OnBuyTools, [this] { UpdateOpenState(SaveSystem::Data()); });
    // A tool or the pistol just picked up gets its button, and is taken in hand.
    const auto takeInHand = [this](ToolTypes type) {
        UpdateOpenState(SaveSystem::Data());
        const auto index = static_cast<std::size_t>(std::ranges::find(Kinds, type) - Kinds.begin());
        if (index < Kinds.size()) OnInventoryButtonClick(type, &_slots[index].Button->Owner());
    };
    Listen(CollectableOpenableTool::OnOpenTool, takeInHand);
    Listen(CollectableOpenableWeapon::OnOpenWeapon, [takeInHand] { takeInHand(ToolTypes::Weapon); });
    for (int index = 0; index < static_cast<int>(_slots.size()); ++index)
        Listen(_slots[index].Button->OnClick, [this, index] { OnClick(index); });
    Listen(Spray::OnUseSpray, [this] { OnUseConsumable(ToolTypes::Spray); });
    Listen(Syringe::OnUseSyringe, [this] { OnUseConsumable(ToolTypes::Syringe); });
    Listen(Vaccine::OnUseVaccine, [this] { OnUseConsumable(ToolTypes::Vaccine); });
    Listen(Spray::OnConsumeSpray, [this] { _sprayCharge->SetFill(SaveSystem::Data().Spray); });
}

void ToolsInventoryUI::OnClick(int index) {
    const ToolTypes type = Kinds[index];
    const ShopConsumableData* stock = Stock(SaveSystem::Data().Shop, type);
    // A consumable is taken into the hand only while there is one of the basic model.
    if (stock && stock->GetCount(0) <= 0) return;
    OnInventoryButtonClick(type, &_slots[index].Button->Owner());
}

void ToolsInventoryUI::OnInventoryButtonClick(ToolTypes type, Object* button) {
    if (type != ToolTypes::UVLamp) {
        for (std::size_t index = 0; index < Kinds.size(); ++index) {
            const bool isChosen = Kinds[index] == type;
            _slots[index].Icon->SetColor(isChosen ? _choosenColor : _unchoosenColor);
            StartRoutine(VLQLibrary::DOScale(_slots[index].Icon->Owner(), isChosen ? _choosenScale : 1, HighlightTime));
        }
    }
    OnClickInventoryButton.Raise(type);
    if (button) StartRoutine(VLQLibrary::PopScale(*button, 0.2f, true));
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

void ToolsInventoryUI::OnUseConsumable(ToolTypes type) {
    const SaveData& data = SaveSystem::Data();
    UpdateOpenState(data);
    const ShopConsumableData* stock = Stock(data.Shop, type);
    const auto player = PlayerManager::Instance();
    const bool isInHand = player && player->ActiveTool() == type;
    if (!stock || stock->GetCount(0) > 0 || !isInHand) return;
    if (type == ToolTypes::Spray) OnStopConsumeSpray.Raise();
    OnInventoryButtonClick(ToolTypes::Scanner, nullptr);
}

void ToolsInventoryUI::UpdateOpenState(const SaveData& data) {
    _sprayCharge->SetFill(data.Spray);
    _sprayCharge->Owner().Parent()->SetActive(data.Tools.IsOpen(ToolTypes::Spray) && data.Shop.Sprays.GetCount(0) > 0);
    const bool isTutorialCompleted = data.Tutorial.IsCompleted;
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        const ToolTypes type = Kinds[index];
        const Slot& slot = _slots[index];
        const bool isOpen =
            type == ToolTypes::Weapon ? data.Weapons.IsOpen(WeaponTypes::Pistol_Default) : data.Tools.IsOpen(type);
        slot.Group->SetAlpha(isOpen ? _activeButtonAlpha : _inactiveButtonAlpha);
        slot.Button->SetInteractable(isOpen && (!IsConsumable(type) || isTutorialCompleted));
        std::string text;
        if (const ShopCategoryData* category = LevelledCategory(data.Shop, type);
            category && isOpen && isTutorialCompleted)
            text = Format("{0} {1}", Localize("Inventory_Lvl"), category->GetChoosenModelLevel());
        if (const ShopConsumableData* stock = Stock(data.Shop, type); stock && isOpen && isTutorialCompleted)
            text = Format("x{0}", stock->GetCount(0));
        slot.Text->SetText(text);
    }
    Show();
}

void ToolsInventoryUI::OnStartMiniGame(MiniGames game) {
    _isShopOpen = game == MiniGames::Buy;
    Hide();
}

void ToolsInventoryUI::OnExitMiniGame(MiniGames) {
    _isShopOpen = false;
    UpdateOpenState(SaveSystem::Data());
}

void ToolsInventoryUI::Show() {
    if (_isShopOpen) return;
    _panelGroup->SetTakesInput(true);
    _fade.Stop();
    _fade = StartRoutine(VLQLibrary::DOFadePanelGroup(*_panelGroup, 1, FadeTime));
}

void ToolsInventoryUI::Hide() {
    _panelGroup->SetTakesInput(false);
    _fade.Stop();
    _fade = StartRoutine(VLQLibrary::DOFadePanelGroup(*_panelGroup, 0, FadeTime));
}

} // namespace sequora
