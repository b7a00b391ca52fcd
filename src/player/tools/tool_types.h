#pragma once

namespace sequora {

enum class ToolTypes {
    Scanner,
    UVLamp, ///< Not held by itself: it gives the scanner its ultraviolet mode.
    Weapon,
    Thermometer,
    Stethoscope,
    Spray,
    Syringe,
    Vaccine,
};

enum class ConsumableTypes { Spray, Syringe, Vaccine };

} // namespace sequora
