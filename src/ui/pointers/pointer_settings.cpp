/*
 * Loads the pointers' settings, checks their ranges and looks up the icon for a kind.
 */
#include "ui/pointers/pointer_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const PointerSettingsSO& PointerSettingsSO::Load() { return engine::LoadSettings<PointerSettingsSO>("ui/pointers"); }

void PointerSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(NearScale > 0 && FarScale > 0, "FarScale", "scales must be above 0");
    // Pointer::SetScale divides by this, and DisplayedMeters divides by MeterCoefficient, so
    // neither may be zero.
    in.Require(MaxDistance > 0, "MaxDistance", "must be above 0");
    in.Require(MarkerAlpha > 0 && MarkerAlpha <= 1, "MarkerAlpha", "must be within 0..1, above 0");
    in.Require(MeterCoefficient > 0, "MeterCoefficient", "must be above 0");
    in.Require(MetersToHideText >= 0, "MetersToHideText", "must not be negative");
}

std::string PointerSettingsSO::GetIcon(PointerTypes type) const {
    // Uses find because the map is const here and a missing kind is a valid case.
    const auto found = Icons.find(type);
    return found == Icons.end() ? std::string() : found->second;
}

} // namespace sequora
