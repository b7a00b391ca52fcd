/*
 * Loads and checks the scanner settings and turns them into two factors of the stencil's size, one
 * from distance and one from upgrade level. ScannersHandler multiplies the two.
 */
#include "player/tools/scanner_settings.h"

#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {

float ScannerSettingSO::GetRadius(int level) const {
    // An empty table would give std::clamp an upper bound of -1, below its lower one, which is
    // undefined. With 11 entries, level 12 reads entry 10 and level -1 reads entry 0.
    if (Radius.empty()) return 1;
    return Radius[std::clamp(level, 0, static_cast<int>(Radius.size()) - 1)];
}

const ScannerSettings& ScannerSettings::Load() { return engine::LoadSettings<ScannerSettings>("player/scanner"); }

void ScannerSettings::Check(const engine::JsonIn& in) const {
    in.Require(Models.size() == 7, "Models", "must hold the seven scanners that the shop sells");
    for (const ScannerSettingSO& model : Models) {
        in.Require(!model.Model.empty(), "Models", "must each name a model");
        in.Require(model.Radius.size() == 11, "Models", "must each have a radius for levels 0 to 10");
        in.Require(std::ranges::all_of(model.Radius, [](float radius) { return radius > 0; }), "Models",
                   "must have radii above 0");
    }
    in.Require(ScaleSize.x >= 0 && ScaleSize.y >= ScaleSize.x, "ScaleSize", "must grow as the body comes closer");
    // SizeAt divides by this, as StaminaHandler divides by the two durations below.
    in.Require(MaxDistance > 0, "MaxDistance", "must be above 0");
    in.Require(ChangeScaleSpeed > 0, "ChangeScaleSpeed", "must be above 0");
    in.Require(UVModeDuration > 0 && UVModeRestoreDuration > 0, "UVModeDuration",
               "and UVModeRestoreDuration must be above 0");
    in.Require(TutorialDurationCoefficient >= 1, "TutorialDurationCoefficient", "must be 1 or more");
}

float ScannerSettings::SizeAt(float distance) const {
    // With the defaults, 1.3 m gives t = 0.5 and a size of 0.16 + 0.26 * 0.5 = 0.29. Just inside
    // the limit the size is still about 0.16, and from the limit on it is 0.
    if (distance >= MaxDistance) return 0;
    const float t = std::clamp((MaxDistance - distance) / MaxDistance, 0.0f, 1.0f);
    return ScaleSize.x + (ScaleSize.y - ScaleSize.x) * t;
}

} // namespace sequora
