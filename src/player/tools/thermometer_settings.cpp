/*
 * Supplies the thermometer's figures: the time a measurement takes at a level, the settings with
 * their checks, and the random picks that a reading ends at. Regenerate draws from the ranges in
 * the settings, and the picks then stay until it is called again.
 */
#include "player/tools/thermometer_settings.h"

#include "engine/core/random.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {

float ThermometerSettingSO::GetSpeed(int level) const {
    // A time of 0 makes ThermometersHandler skip its measuring loop and finish at once.
    if (Speed.empty()) return 0;
    return Speed[std::clamp(level, 0, static_cast<int>(Speed.size()) - 1)];
}

const TemperatureSymptomSettingsSO& TemperatureSymptomSettingsSO::Load() {
    return engine::LoadSettings<TemperatureSymptomSettingsSO>("player/thermometer");
}

void TemperatureSymptomSettingsSO::Check(const engine::JsonIn& in) const {
    in.Require(!Models.empty(), "Models", "must name at least the basic thermometer");
    for (const ThermometerSettingSO& model : Models) {
        in.Require(!model.Speed.empty(), "Models", "each needs a Speed table");
        // The button drops a release that comes later than two seconds after the press.
        for (const float speed : model.Speed) in.Require(speed > 0 && speed < 2, "Speed", "must lie in (0, 2) s");
    }
    // Equal ends pass, which pins a pick to one value.
    const auto isRange = [](engine::Vec2 range) { return range.x <= range.y; };
    in.Require(isRange(DefaultTemperatureRange) && isRange(SuspiciousTemperatureRange) &&
                   isRange(DangerTemperatureRange) && isRange(TemperatureRangeDefault) &&
                   isRange(TemperatureRangeSuspicious) && isRange(TemperatureRangeDanger),
               "ranges", "each must run from low to high");
}

// All three kinds are drawn together, as the choice among them comes only when a measurement
// starts. Filler and temperature are separate draws, so within one kind a fuller scale need not
// mean a hotter figure.
void TemperaturePicks::Regenerate(const TemperatureSymptomSettingsSO& settings) {
    engine::RandomSource& random = engine::Random();
    FillerDefault = random.Range(settings.DefaultTemperatureRange);
    FillerSuspicious = random.Range(settings.SuspiciousTemperatureRange);
    FillerDanger = random.Range(settings.DangerTemperatureRange);
    ValueDefault = random.Range(settings.TemperatureRangeDefault);
    ValueSuspicious = random.Range(settings.TemperatureRangeSuspicious);
    ValueDanger = random.Range(settings.TemperatureRangeDanger);
}

} // namespace sequora
