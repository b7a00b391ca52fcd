#pragma once

namespace sequora {

/// What a world pointer leads to. At most one pointer of each kind is shown.
enum class PointerTypes {
    Default,
    Interactable,
    Symptom,
    Tool_Thermometer,
    Tool_Stethoscope,
    Tool_Weapon,
    Baggage,
    Boss,
    Aid,
    Tool_Spray,
    Tool_Syringe,
};

} // namespace sequora
