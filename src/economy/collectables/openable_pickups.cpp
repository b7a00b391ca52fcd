/*
 * Shows the tools and the pistol in the world from their day on and opens them when taken. Each
 * load, new day or delayed first look leads to OnLoadSave, which reads the save and lets Check
 * show or hide the pickup. Showing it may also raise an event with a pointer for it. Collecting
 * runs AddToResources, which writes to the save before it announces what was opened.
 */
#include "economy/collectables/openable_pickups.h"

#include "economy/collectables/collectable_settings.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

Pickup::Look LookOf(const PickupPlacement& placement, std::string sound) {
    // Centring the box at half its height stands it on the anchor: a height of 0.2 is centred at
    // 0.1. Mass stays unset, so SetUp builds no body.
    return {.Model = placement.Model,
            .LookSize = placement.LookSize,
            .LookCenter = {0, placement.LookSize.y / 2, 0},
            .ModelPosition = placement.Position,
            .ModelEuler = placement.Euler,
            .Rarity = placement.Rarity,
            .CollectSound = std::move(sound),
            .Name = placement.Name};
}

} // namespace

std::optional<PointerTypes> PointerFor(ToolTypes type) {
    switch (type) {
    case ToolTypes::Thermometer: return PointerTypes::Tool_Thermometer;
    case ToolTypes::Stethoscope: return PointerTypes::Tool_Stethoscope;
    case ToolTypes::Spray: return PointerTypes::Tool_Spray;
    case ToolTypes::Syringe: return PointerTypes::Tool_Syringe;
    default: return std::nullopt;
    }
}

// Both kinds

void OpenablePickup::OnEnable() {
    Listen(SaveSystem::OnLoadSave, [this](SaveData& data) { OnLoadSave(data); });
    Listen(DayManager::OnNewDay, [this] { OnLoadSave(SaveSystem::Data()); });
    // Covers a pickup enabled after the load event has already gone by, which would otherwise wait
    // for the next load or day.
    StartRoutine(
        VLQLibrary::DelayedCall([this] { OnLoadSave(SaveSystem::Data()); }, GlobalConstants::AnimationDuration20));
}

void OpenablePickup::Check(bool isOpen, int day, int dayToOpen) {
    // The arrival day itself counts: with dayToOpen 3, day 2 hides the pickup and day 3 shows it.
    // An open item stays hidden whatever the day.
    if (isOpen || day < dayToOpen) return Deactivate();
    Activate();
    // Activate only makes the pickup present; this makes it ready to be taken.
    EnableActiveState();
}

// Tools

CollectableOpenableTool& CollectableOpenableTool::Build(Object& object, const OpenableToolSO& config) {
    auto& pickup = object.Add<CollectableOpenableTool>();
    pickup.SetUp(object, LookOf(config.Look, "ui/collect"));
    pickup._tool = config.ToolType;
    // Read once here, so the pickup keeps this day for as long as it exists.
    pickup._dayToOpen = DayToOpen(config.ToolType);
    return pickup;
}

void CollectableOpenableTool::OnLoadSave(SaveData& data) {
    Check(data.Tools.IsOpen(_tool), data.Day.Number, _dayToOpen);
}

void CollectableOpenableTool::Activate() {
    Pickup::Activate();
    // Each check that shows the pickup comes through here, so listeners can hear of the same tool
    // repeatedly. A tool without a pointer raises nothing.
    if (const auto pointer = PointerFor(_tool)) OnReadyToOpenTool.Raise(Owner(), *pointer);
}

void CollectableOpenableTool::AddToResources() {
    SaveData& data = SaveSystem::Data();
    // The first can or syringe comes with the tool.
    if (_tool == ToolTypes::Syringe) data.Shop.Syringes.Add(0, 1);
    if (_tool == ToolTypes::Spray) data.Shop.Sprays.Add(0, 1);
    // The supply is added first and the event raised last, so listeners to OnOpenTool find both
    // the tool and its first can or syringe in the save.
    data.Tools.OpenTool(_tool);
    OnOpenTool.Raise(_tool);
}

// The pistol

CollectableOpenableWeapon& CollectableOpenableWeapon::Build(Object& object, const OpenableWeaponSO& config) {
    auto& pickup = object.Add<CollectableOpenableWeapon>();
    pickup.SetUp(object, LookOf(config.Look, "ui/collect_weapon"));
    pickup._weapon = config.WeaponType;
    // The day is that of the pistol's unlock, whichever weapon the settings name.
    pickup._dayToOpen = DayToOpenPistol();
    return pickup;
}

void CollectableOpenableWeapon::OnEnable() {
    OpenablePickup::OnEnable();
    // The pointer waits for the tutorial's end.
    Listen(Tutorial::OnFinishTutorial, [this] { OnLoadSave(SaveSystem::Data()); });
}

void CollectableOpenableWeapon::OnLoadSave(SaveData& data) {
    // Ownership of this weapon decides, not whether the weapon slot is open in Tools.
    Check(data.Weapons.IsOpen(_weapon), data.Day.Number, _dayToOpen);
}

void CollectableOpenableWeapon::Activate() {
    Pickup::Activate();
    // Only the pointer depends on the tutorial; the weapon itself is already shown and can be
    // taken. The listener in OnEnable runs the check again when the tutorial finishes, which
    // brings execution back here.
    if (_weapon == WeaponTypes::Pistol_Default && SaveSystem::Data().Tutorial.IsCompleted)
        OnReadyToOpenWeapon.Raise(Owner(), PointerTypes::Tool_Weapon);
}

void CollectableOpenableWeapon::AddToResources() {
    SaveSystem::Data().Tools.OpenTool(ToolTypes::Weapon);
    // Whatever lies here, what the player gets for good is the service pistol.
    IAP::BuyWeapon(WeaponTypes::Pistol_Default);
    // Reports the weapon that lay here, which the settings may set to something other than the
    // pistol.
    OnOpenWeapon.Raise(_weapon);
}

} // namespace sequora
