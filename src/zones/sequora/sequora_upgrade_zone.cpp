/*
 * Sells places in the pen through the camp's upgrade panel. The zone and its save record arrive
 * through UpdateData; entering the station fills the panel and subscribes to its button. A click
 * takes the price, raises the size, redraws the panel and then raises the event on which the pen
 * refreshes itself.
 */
#include "zones/sequora/sequora_upgrade_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "zones/camp/camp_upgrade_ui.h"
#include "zones/sequora/sequora_zone.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float SoundHolderLife = 1;

} // namespace

bool SequoraUpgradeZone::TryToEnterMiniGame() {
    EnterMiniGameSetup();
    return true;
}

void SequoraUpgradeZone::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    CampUpgradeUI& panel = UI<CampUpgradeUI>();
    panel.Initialize("Cursor_ManageSequora");
    RefreshPanel();
    // The callback captures this station, so the subscription is kept in a member that lives until
    // the exit button drops it.
    _upgradeSubscription = panel.OnUpgradeClicked.Subscribe([this](CurrencyData price) { OnUpgradeClicked(price); });
}

void SequoraUpgradeZone::UpdateData(SequoraZone& zone, SaveData& data) {
    _zone = zone;
    _data = &data.Sequora;
}

void SequoraUpgradeZone::RefreshPanel() {
    // Before the first UpdateData there is nothing to show, and the lines and price are left
    // alone.
    if (!_zone || !_data) return;
    CampUpgradeUI& panel = UI<CampUpgradeUI>();
    const SaveData& data = SaveSystem::Data();
    const SequoraZoneSettingsSO& settings = _zone->Settings();
    panel.SetLine(0, Format("{0}: {1}", Localize("SequoraUpgradeUI_Size"), _data->Size));
    panel.SetLine(1, Format("{0}: {1}/{2}", Localize("SequoraUpgradeUI_Occupied"), _zone->Load(), _data->Size));
    // The level counts bought places, not all places. With StartSize 4, MaximumSize 10 and Size 6,
    // the panel gets level 2 of 6.
    const bool isAtTop = panel.ShowUpgrade({.Level = _data->Size - settings.StartSize,
                                            .MaxLevel = settings.MaximumSize - settings.StartSize,
                                            .Prices = &settings.UpgradePrices,
                                            .HasEnergy = data.Camp.IsEnoughGeneratorEnergy(data)});
    if (isAtTop) OnUpgradeSequoraToMax.Raise();
}

void SequoraUpgradeZone::OnUpgradeClicked(CurrencyData price) {
    SaveData& data = SaveSystem::Data();
    if (!_zone || !_data) return;
    // Payment comes first: a refusal leaves the size untouched and only raises the event.
    if (!data.Resources.TryToRemoveCurrency(price)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    _data->Size += 1;
    UpdateData(*_zone, data);
    RefreshPanel();
    // The pen shows its new place, its sign counts it, and the generator takes its load.
    OnUpgradeSequoraZone.Raise();
    data.HowToExpandSequoraTutorial = true;
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    if (_audio) _audio->PlayOneShot(AudioClip("camp/build"));
}

void SequoraUpgradeZone::OnExitButtonClicked() {
    // Let go before the mini-game finishes, so the station no longer holds its link to the upgrade
    // button.
    _upgradeSubscription = {};
    FinishMiniGame(true, SoundHolderLife);
}

} // namespace sequora
