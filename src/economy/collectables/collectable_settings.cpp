/*
 * Loads the pickup settings, checks their rules and looks up colours and arrival days. Colours
 * come from the lists in these settings, by rarity or baggage type. Arrival days come from the
 * unlock settings instead: a tool type is first mapped to its unlock event, whose day is then
 * searched for, while the pistol names its event directly.
 */
#include "economy/collectables/collectable_settings.h"

#include "economy/notices/new_day_events_settings.h"
#include "engine/storage/settings.h"

#include <algorithm>
#include <optional>

namespace sequora {
namespace {

// Check uses this as its test too: a tool kind without a case here is refused in the settings.
std::optional<DayEventToOpenTypes> Arrival(ToolTypes type) {
    switch (type) {
    case ToolTypes::Thermometer: return DayEventToOpenTypes::Thermometer;
    case ToolTypes::Stethoscope: return DayEventToOpenTypes::Stethoscope;
    case ToolTypes::Spray: return DayEventToOpenTypes::Spray;
    case ToolTypes::Syringe: return DayEventToOpenTypes::Syringe;
    default: return std::nullopt;
    }
}

int DayOf(DayEventToOpenTypes kind) {
    const auto& unlocks = UnlockDaysSettings::Load().Unlocks;
    const auto found = std::ranges::find(unlocks, kind, &DayEventData::Type);
    // The first match wins, and -1 means that no entry exists. Stored days count from 0, so a
    // pickup whose day is -1 is never held back by the day.
    return found == unlocks.end() ? -1 : found->DayNumber;
}

} // namespace

const CollectableSettingsSO& CollectableSettingsSO::Load() {
    return engine::LoadSettings<CollectableSettingsSO>("economy/pickups");
}

void CollectableSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(UnscaleDuration > 0, "UnscaleDuration", "must be above 0");
    for (const OpenableToolSO& tool : Tools) {
        in.Require(Arrival(tool.ToolType).has_value(), "Tools", "holds only tools that arrive on a day of their own");
        // The count includes the tool itself, so 1 means unique; a second entry of the same kind
        // makes it 2 and fails for both.
        in.Require(std::ranges::count(Tools, tool.ToolType, &OpenableToolSO::ToolType) == 1, "Tools",
                   "lays out each tool once");
        in.Require(!tool.Look.Place.empty() && !tool.Look.Model.empty(), "Tools", "needs a place and a model");
    }
    for (const SupplyCrateSO& crate : SupplyCrates) {
        in.Require(std::ranges::count(SupplyCrates, crate.Key, &SupplyCrateSO::Key) == 1, "SupplyCrates",
                   "needs a key of its own for each crate");
        in.Require(crate.Amount > 0 && !crate.Place.empty(), "SupplyCrates", "needs a place and money");
    }
    in.Require(!Weapon.Look.Place.empty() && !Weapon.Look.Model.empty(), "Weapon", "needs a place and a model");
}

engine::Color CollectableSettingsSO::GetColor(CollectableRarity rarity) const {
    const auto found = std::ranges::find(RarityColors, rarity, &CollectableRarityColors::Rarity);
    return found == RarityColors.end() ? engine::Color{} : found->Color;
}

engine::Color CollectableSettingsSO::GetColor(BaggageTypes type) const {
    const auto found = std::ranges::find(BaggageColors, type, &CollectableBaggageColors::Type);
    return found == BaggageColors.end() ? engine::Color{} : found->Color;
}

int DayToOpen(ToolTypes type) {
    // A kind without an arrival event skips the search and gets the same -1 as an event without an
    // unlock entry.
    const auto kind = Arrival(type);
    return kind ? DayOf(*kind) : -1;
}

int DayToOpenPistol() { return DayOf(DayEventToOpenTypes::Pistol); }

} // namespace sequora
