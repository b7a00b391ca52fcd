/*
 * Runs the camp's energy generator: its counter in the world, its upgrade panel and the purchase
 * of a larger size. The size is worked out from the saved level and written back to the save data,
 * where the counter and the panel read it. Upgrades of other buildings refresh the counter, and a
 * paid upgrade here goes through the level, the size, the panel and then the events and effects.
 */
#include "zones/camp/camp_energy_generator.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_upgrade_ui.h"
#include "zones/camp/camp_zone.h"
#include "zones/sequora/sequora_upgrade_zone.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float SoundHolderLife = 1;

} // namespace

const EnergyGeneratorSettingsSO& EnergyGeneratorSettingsSO::Load() {
    return LoadSettings<EnergyGeneratorSettingsSO>("zones/camp_generator");
}

// Refuses settings that would leave a level without a price: a StartSize of 4 and a MaximumSize of
// 10 need at least 6 prices, while extra ones are allowed.
void EnergyGeneratorSettingsSO::Check(const JsonIn& in) const {
    in.Require(StartSize > 0, "StartSize", "must be above 0");
    in.Require(MaximumSize >= StartSize, "MaximumSize", "must not be below StartSize");
    in.Require(std::ssize(UpgradePrices) >= MaximumSize - StartSize, "UpgradePrices",
               "must price every level up to MaximumSize");
}

void CampEnergyGenerator::OnEnable() {
    // This override replaces the base version, so the mini-game's own setup has to be called by
    // hand.
    MiniGame::OnEnable();
    Listen(SaveSystem::OnLoadSave, &CampEnergyGenerator::UpdateData);
    // The load shown on the counter is worked out from the save data, which the upgrades below may
    // change, so each of them redraws it.
    const auto refresh = [this] { UpdateData(SaveSystem::Data()); };
    Listen(CampResourceHouse::OnUpgradeCampResource, refresh);
    Listen(CampLivingHouse::OnUpgradeCampLiving, refresh);
    Listen(SequoraUpgradeZone::OnUpgradeSequoraZone, refresh);
}

void CampEnergyGenerator::UpdateData(SaveData& data) {
    // Derived afresh from the level each time, so a changed StartSize reaches existing saves too:
    // a start of 5 at level 2 gives 7.
    data.Camp.EnergyGeneratorSize = _energyConfig->StartSize + data.Camp.EnergyGeneratorLevel;
    // Without a zone or an icon name, the sprite that is already there stays.
    if (_campZone && !_campZone->Settings().EnergyIcon.empty())
        _energyIcon->SetSprite(_campZone->Settings().EnergyIcon);
    _energyCounter->SetText(Format("{0}/{1}", data.Camp.GetGeneratorLoad(data), data.Camp.EnergyGeneratorSize));
}

bool CampEnergyGenerator::TryToEnterMiniGame() {
    EnterMiniGameSetup();
    return true;
}

void CampEnergyGenerator::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    CampUpgradeUI& panel = UI<CampUpgradeUI>();
    panel.Initialize("CampGenerator_Header");
    RefreshPanel();
    // Held in a member so that the handler lasts while the panel is open for this generator;
    // OnExitButtonClicked drops it.
    _upgradeSubscription = panel.OnUpgradeClicked.Subscribe([this](CurrencyData price) { OnUpgradeClicked(price); });
}

void CampEnergyGenerator::RefreshPanel() {
    CampUpgradeUI& panel = UI<CampUpgradeUI>();
    const SaveData& data = SaveSystem::Data();
    const int size = data.Camp.EnergyGeneratorSize;
    panel.SetLine(0, Format("{0}: {1}", Localize("CampGenerator_EnergySize"), size));
    panel.SetLine(1,
                  Format("{0}: {1}/{2}", Localize("CampGenerator_EnergyNeed"), data.Camp.GetGeneratorLoad(data), size));
    // The generator's own step needs no energy.
    const bool isAtTop = panel.ShowUpgrade({.Level = data.Camp.EnergyGeneratorLevel,
                                            .MaxLevel = _energyConfig->MaximumSize - _energyConfig->StartSize,
                                            .Prices = &_energyConfig->UpgradePrices});
    // Raised at each refresh at the top level, so also when the panel is merely opened; listeners
    // must cope with repeats.
    if (isAtTop) OnUpgradeGeneratorToMax.Raise();
}

void CampEnergyGenerator::OnUpgradeClicked(CurrencyData price) {
    SaveData& data = SaveSystem::Data();
    // The payment comes first, so a refusal leaves the level, the size and the panel untouched.
    if (!data.Resources.TryToRemoveCurrency(price)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    data.Camp.UpgradeGenerator();
    // Must come before RefreshPanel, which reads the stored size and would otherwise show the one
    // from before the upgrade.
    UpdateData(data);
    RefreshPanel();
    OnUpgradeEnergyGenerator.Raise();
    // A second upgrade within 0.4 seconds would otherwise start its punch on top of the one still
    // running.
    tween::Kill(*_model);
    tween::PunchScale(*_model, {.Strength = Vec3(0.06f), .Duration = 0.4f, .Vibrato = 8});
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    if (_audio) _audio->PlayOneShot(AudioClip("camp/refuel"));
}

void CampEnergyGenerator::OnExitButtonClicked() {
    // Ends the subscription before the mini-game finishes, so later clicks on the panel no longer
    // buy generator levels.
    _upgradeSubscription = {};
    FinishMiniGame(true, SoundHolderLife);
}

} // namespace sequora
