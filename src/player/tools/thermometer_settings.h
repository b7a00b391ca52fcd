#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One thermometer that the shop sells.
struct ThermometerSettingSO {
    /// The baked model held in the hand.
    std::string Model;
    /// Seconds of one measurement, by upgrade level.
    std::vector<float> Speed;
    ENGINE_FIELDS(Model, Speed)

    /// The level is held within the table.
    float GetSpeed(int level) const;
};

/// settings/player/thermometer.json: the models, and what a reading shows. The filler runs 0..1 up the scale, and
/// temperatures are in degrees Celsius.
struct TemperatureSymptomSettingsSO {
    std::vector<ThermometerSettingSO> Models;
    engine::Vec2 DefaultTemperatureRange{0.15f, 0.45f};
    engine::Vec2 SuspiciousTemperatureRange{0.5f, 0.85f};
    engine::Vec2 DangerTemperatureRange{0.9f, 1};
    float StartTemperatureValue = 16;
    engine::Vec2 TemperatureRangeDefault{36.5f, 37};
    engine::Vec2 TemperatureRangeSuspicious{37.5f, 39.5f};
    engine::Vec2 TemperatureRangeDanger{43, 58};
    ENGINE_FIELDS(Models, DefaultTemperatureRange, SuspiciousTemperatureRange, DangerTemperatureRange,
                  StartTemperatureValue, TemperatureRangeDefault, TemperatureRangeSuspicious, TemperatureRangeDanger)

    static const TemperatureSymptomSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The reading that the thermometer shows for the NPC under it: drawn anew only when the thermometer meets
/// another NPC, so that measuring one again gives the same figure.
struct TemperaturePicks {
    float FillerDefault = 0;
    float FillerSuspicious = 0;
    float FillerDanger = 0;
    float ValueDefault = 0;
    float ValueSuspicious = 0;
    float ValueDanger = 0;

    void Regenerate(const TemperatureSymptomSettingsSO& settings);
};

} // namespace sequora
