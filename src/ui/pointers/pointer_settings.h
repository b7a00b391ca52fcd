#pragma once

#include "engine/core/fields.h"
#include "ui/pointers/pointer_types.h"

#include <map>
#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/pointers.json: the world pointers' icons by kind, and how they scale and count the metres.
struct PointerSettingsSO {
    /// A kind without an icon shows a bare marker.
    std::map<PointerTypes, std::string> Icons;
    /// The icon's scale at no distance, and at MaxDistance metres or more.
    float NearScale = 1;
    float FarScale = 0.6f;
    float MaxDistance = 30;
    /// What a pointer comes back to after a station closes.
    float MarkerAlpha = 0.9f;
    /// Divides the level parts of a distance before it is shown.
    float MeterCoefficient = 1;
    /// Below this many metres the distance is not written.
    float MetersToHideText = 2;
    ENGINE_FIELDS(Icons, NearScale, FarScale, MaxDistance, MarkerAlpha, MeterCoefficient, MetersToHideText)

    static const PointerSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
    /// Empty for a kind without one.
    std::string GetIcon(PointerTypes type) const;
};

} // namespace sequora
