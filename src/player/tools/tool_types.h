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

enum class ConsumableTypes {
    Spray,
    Syringe,
    Vaccine,
    Plant, ///< Not a tool: the yard's berries, eaten where they are picked.
};

} // namespace sequora
