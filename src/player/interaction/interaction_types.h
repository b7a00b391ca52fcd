#pragma once

namespace sequora {

/// The action that the one interaction button offers.
enum class InteractionTypes {
    Empty,
    Collect,
    Next,
    Sleep,
    Buy,
    Inspection,
    CallFromSequora,
    ClearSequora,
    Heal,
    InspectBaggage,
    Confiscate,
    MeasureTemperature,
    CheckLungs,
    ManageResources,
    ManageLivingHouses,
    ManageSequora,
    EnergyGenerator,
    Spray,
    Syringe,
    Open,
    Grab,
    Ungrab,
    UpgradeDestroyZone,
    TakeOff,
    Lab,
    Vaccine,
    SpeedUpResearch,
    Eat,
};

/// What kind of thing an Interactable is.
enum class InteractableTypes {
    NextButton,
    SymptomObject,
    ClearSequora,
    Heal,
    InspectBaggage,
    Lungs,
    OldSymptomPoint,
    Clothes,
    Plant,
};

} // namespace sequora
