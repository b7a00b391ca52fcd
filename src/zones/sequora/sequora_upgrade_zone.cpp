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
    _upgradeSubscription = panel.OnUpgradeClicked.Subscribe([this](CurrencyData price) { OnUpgradeClicked(price); });
}

void SequoraUpgradeZone::RefreshPanel() {
    CampUpgradeUI& panel = UI<CampUpgradeUI>();
    const SaveData& data = SaveSystem::Data();
    const SequoraZoneSettingsSO& settings = _zone->Settings();
    panel.SetLine(0, Format("{0}: {1}", Localize("SequoraUpgradeUI_Size"), data.Sequora.Size));
    panel.SetLine(1, Format("{0}: {1}/{2}", Localize("SequoraUpgradeUI_Occupied"), _zone->Load(), data.Sequora.Size));
    const bool isAtTop = panel.ShowUpgrade({.Level = data.Sequora.Size - settings.StartSize,
                                            .MaxLevel = settings.MaximumSize - settings.StartSize,
                                            .Prices = &settings.UpgradePrices,
                                            .HasEnergy = data.Camp.IsEnoughGeneratorEnergy(data)});
    if (isAtTop) OnUpgradeSequoraToMax.Raise();
}

void SequoraUpgradeZone::OnUpgradeClicked(CurrencyData price) {
    SaveData& data = SaveSystem::Data();
    if (!data.Resources.TryToRemoveCurrency(price)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    data.Sequora.Size += 1;
    // The pen shows its new place, and the generator counts it.
    OnUpgradeSequoraZone.Raise();
    RefreshPanel();
    data.HowToExpandSequoraTutorial = true;
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    if (_audio) _audio->PlayOneShot(AudioClip("camp/build"));
}

void SequoraUpgradeZone::OnExitButtonClicked() {
    _upgradeSubscription = {};
    FinishMiniGame(true, SoundHolderLife);
}

} // namespace sequora
