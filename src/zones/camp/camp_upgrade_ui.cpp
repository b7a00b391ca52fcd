/*
 * Fills and drives the shared upgrade panel of the camp's buildings. The station sets the title
 * once, then calls ShowUpgrade with its current level, which decides the button's state and stores
 * the price that a click will send. The panel takes no money itself: it raises OnUpgradeClicked,
 * and the station pays and refreshes the panel.
 */
#include "zones/camp/camp_upgrade_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// An interstitial may follow a visit, once the panel has gone.
constexpr float ExitAdDelay = 0.2f;

} // namespace

std::string PriceText(const std::optional<CurrencyData>& price) {
    return price ? Format("{0}$", price->Amount) : std::string("---");
}

void CampUpgradeUI::Initialize(std::string_view headerKey) {
    kit::SetKey(*_header, headerKey);
    _lockEnergyStateText->SetText(Localize("CampGenerator_UpgradeUI_NotEnoughEnergy"));
    kit::SetKey(*_upgradeButtonText, "CampHouseResourceUI_Upgrade");
}

void CampUpgradeUI::SetLine(int line, const std::string& text) {
    // The lines are numbered from 0 to Lines - 1, and at() throws for any other number.
    _lines.at(line)->SetText(text);
    // An empty text hides its line, so that no blank row is left.
    _lines.at(line)->Owner().SetActive(!text.empty());
}

bool CampUpgradeUI::ShowUpgrade(const UpgradeView& view) {
    // Levels count from 0 in the data and from 1 on the panel: level 0 reads as 1.
    _levelText->SetText(Format("{0}: {1}", Localize("CampBuilding_Level"), view.Level + 1));
    const bool below = view.Level < view.MaxLevel;
    // An empty HasEnergy means that the step does not depend on the generator, so it counts as
    // enough.
    const bool hasEnergy = view.HasEnergy.value_or(true);
    // At the top level the energy notice stays hidden even without energy, as no step is left to
    // lock.
    _lockEnergyState->SetActive(below && !hasEnergy);
    _upgradeButton->SetInteractable(below && hasEnergy);
    if (below) {
        // Kept for OnUpgradeClick, so that a click pays exactly the price on show. Level 0 reads
        // index 0, and at() throws if the list is too short.
        _upgradePrice = view.Prices->at(view.Level);
        _upgradeButtonPrice->SetText(PriceText(_upgradePrice));
        kit::SetKey(*_upgradeButtonText, "CampHouseResourceUI_Upgrade");
    } else {
        kit::SetKey(*_upgradeButtonText, "CampHouseResourceUI_UpgradeOnMax");
        // Only the text is cleared; UpgradePrice() keeps its earlier value and means something
        // only below the top level.
        _upgradeButtonPrice->SetText(PriceText(std::nullopt));
    }
    return !below;
}

void CampUpgradeUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(_upgradeButton->OnClick, &CampUpgradeUI::OnUpgradeClick);
}

void CampUpgradeUI::OnDisable() {
    MiniGameUI::OnDisable();
    // Ends a punch still playing, so it does not go on scaling the button of a closed panel.
    tween::Kill(_upgradeButton->Owner());
}

void CampUpgradeUI::OnUpgradeClick() {
    // The feedback below plays whether or not the station could take the payment.
    OnUpgradeClicked.Raise(_upgradePrice);
    Press(_upgradeButton->Owner());
}

void CampUpgradeUI::Press(Object& button) {
    // A quick second press replaces the running punch, so that two do not stack on one scale.
    tween::Kill(button);
    tween::PunchScale(button, {.Strength = Vec3(0.04f), .Duration = 0.2f, .Vibrato = 10, .Elasticity = 1});
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    if (const auto vibration = VibrateSystem::Instance()) vibration->TryToTaptic(TapticTypes::Light);
}

void CampUpgradeUI::OnExitButtonClicked() {
    // The base class handles the exit first; the advert is requested afterwards, with a delay that
    // leaves the panel time to go.
    MiniGameUI::OnExitButtonClicked();
    if (const auto ads = AdsSystem::Instance()) ads->TryToShowInterstitial(_exitPlacement, ExitAdDelay);
}

} // namespace sequora
